/*
 * Doubles a variable through a pointer to it, printing 123.4 before and 246.8 after.
 */
#include <stdio.h>

int main()
{
    double d = 123.4;
    double *p = &d;

    printf("%f\n", *p);
    *p = *p * 2;
    printf("%f\n", *p);
    return 0;
}
