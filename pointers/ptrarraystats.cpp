/*
 * Walks ten integers with a pointer, once for the sum and once for the maximum and minimum, then
 * prints these and the average.
 */
#include <stdio.h>

int main()
{
    int data[10] = {10, 15, 22, 45, 9, 66, 71, 4, 37, 82};
    int *p;
    int sum, max, min, i;
    double ave;

    p = data;
    sum = 0;
    for (i = 0; i < 10; i++) {
        sum += *p;
        p++;
    }
    // Dividing by 10.0 rather than 10 keeps the fraction: 361 gives 36.1.
    ave = sum / 10.0;

    // The first loop left p one past the end, so it is set back before the second pass.
    p = data;
    max = *p;
    min = *p;
    for (i = 1; i < 10; i++) {
        p++;
        if (max < *p) {
            max = *p;
        }
        if (min > *p) {
            min = *p;
        }
    }
    printf("合計値 = %d\n", sum);
    printf("平均値 = %.1f\n", ave);
    printf("最大値 = %d\n", max);
    printf("最小値 = %d\n", min);
    return 0;
}
