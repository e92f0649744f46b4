/*
 * Shows that writing through a pointer changes the variable it points to: a becomes 456.
 */
#include <stdio.h>

int main()
{
    int a = 123;
    int *p = &a;

    printf("a = %d\n", a);
    printf("*p = %d\n", *p);
    *p = 456;
    printf("a = %d\n", a);
    printf("*p = %d\n", *p);
    return 0;
}
