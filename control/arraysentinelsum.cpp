/*
 * Adds up elements until the -1 end marker, which stays out of the sum: 45 + 64 + 22 + 71 = 202.
 */
#include <stdio.h>

int main()
{
    int array1[5] = {45, 64, 22, 71, -1};
    int i, sum;

    i = 0;
    sum = 0;
    while (array1[i] != -1) {
        sum = sum + array1[i];
        i++;
    }
    printf("合計 = %d\n", sum);
    return 0;
}
