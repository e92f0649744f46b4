/*
 * Prints sine, cosine and tangent for 0 to 180 degrees in steps of 15.
 */
#include <stdio.h>
#include <math.h>

int main()
{
    double x, radian;
    double s, c, t;

    printf("   x\t    sin(x)       cos(x)       tan(x)\n");
    x = 0.0;
    // Steps of 15.0 add up exactly in a double, so x reaches 180.0 and that row is printed too.
    while (x <= 180.0) {
        // The math functions take radians: 90 degrees becomes about 1.570795.
        radian = (long double)x * 3.14159 / 180;
        s = sin(radian);
        c = cos(radian);
        t = tan(radian);
        printf("%6.2f %12.5f %12.5f %12.5f\n", x, s, c, t);
        x = x + 15.0;
    }
    return 0;
}
