/*
 * Finds the highest and lowest of five scores in one pass, here 90 and 45.
 */
#include <stdio.h>

int main()
{
    int score[5] = { 78, 68, 90, 45, 81 };
    int i, max, min;

    // Starting from a real element, not 0, keeps min correct when all scores are above 0.
    max = min = score[0];
    for (i = 1; i < 5; i++) {
        if (score[i] > max) {
            max = score[i];
        }
        if (score[i] < min) {
            min = score[i];
        }
    }

    printf("最高点 = %d\n", max);
    printf("最低点 = %d\n", min);
    return 0;
}
