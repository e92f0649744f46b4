/*
 * Prints the total and average of five scores, here 362 and 72.4.
 */
#include <stdio.h>

int main()
{
    int score[5] = { 78, 68, 90, 45, 81 };
    int i, total;

    total = 0;
    for (i = 0; i < 5; i++) {
        total += score[i];
    }

    printf("合計点 = %d\n", total);
    // The cast comes before the division; integer division would give 72.
    printf("平均点 = %.1f\n", (double)((long double)total / 5));
    return 0;
}
