/*
 * Mixes int, double, float and char arithmetic.
 */
#include <stdio.h>

int main()
{
    int a = 10;
    int b = 20;
    int c;
    double x = 0.2;
    float y;
    char c1 = 12;
    char c2 = 34;

    // Must precede the change to a: c is 30, then a becomes 65.
    c = a + b;
    a = a + 55;
    y = 3.1;
    x = x + y;
    // Computed as int, then narrowed to char: 22.
    c2 = c2 - c1;

    printf("a = %d\n", a);
    printf("b = %d\n", b);
    printf("c = %d\n", c);
    printf("x = %.1f\n", x);
    printf("y = %.1f\n", y);
    printf("c1 = %d\n", c1);
    printf("c2 = %d\n", c2);
    return 0;
}
