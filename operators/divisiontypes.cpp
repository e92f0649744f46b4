/*
 * Contrasts integer and floating-point division, and shows how the type of the target variable
 * affects the result.
 */
#include <stdio.h>

int main()
{
    int a;
    double x;

    printf("10 / 3     = %d\n", 10 / 3);
    printf("10 / 3.0   = %f\n", 10 / 3.0);

    a = 10 / 3;
    printf("10 / 3   a = %d\n", a);
    // The quotient 3.333... is computed as a double, then truncated to 3 on assignment.
    a = 10 / 3.0;
    printf("10 / 3.0 a = %d\n", a);

    // The int division runs first, so the fraction is lost before the conversion and x becomes
    // 3.0.
    x = 10 / 3;
    printf("10 / 3   x = %f\n", x);
    x = 10 / 3.0;
    printf("10 / 3.0 x = %f\n", x);
    return 0;
}
