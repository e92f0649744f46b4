/*
 * Accumulates into sum2, which needs its starting 0: both print 223.
 */
#include <stdio.h>

int main()
{
    int sum2 = 0;
    int a = 100;
    int b = 123;
    int sum1;

    sum1 = a + b;
    sum2 = sum2 + sum1;
    printf("sum1 = %d\n", sum1);
    printf("sum2 = %d\n", sum2);
    return 0;
}
