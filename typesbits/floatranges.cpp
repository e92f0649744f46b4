/*
 * Prints the floating-point limits, then type sizes written as literals.
 */
#include <stdio.h>
#include <float.h>

int main()
{
    // FLT_MIN is the smallest positive normalized value, not the most negative; that is -FLT_MAX.
    printf("float型の最小値       = %e\n", FLT_MIN);
    printf("float型の最大値       = %e\n", FLT_MAX);
    printf("double型の最小値      = %e\n", DBL_MIN);
    printf("double型の最大値      = %e\n", DBL_MAX);
    printf("long double型の最小値 = %Le\n", LDBL_MIN);
    printf("long double型の最大値 = %Le\n\n", LDBL_MAX);

    /* sizes in bytes on this machine */
    printf("float       = %dバイト\n", 4);
    printf("double      = %dバイト\n", 8);
    printf("long double = %dバイト\n", 10);
    return 0;
}
