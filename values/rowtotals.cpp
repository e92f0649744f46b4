/*
 * Adds up each row of a 4 by 3 score table and prints the four totals.
 */
#include <stdio.h>

int main()
{
    int score_table[4][3] = {
        {89, 65, 65},
        {67, 88, 81},
        {61, 45, 55},
        {72, 95, 91}
    };
    int total[4];

    // The row index stays fixed while the column runs: 89 + 65 + 65 = 219.
    total[0] = score_table[0][0] + score_table[0][1] + score_table[0][2];
    total[1] = score_table[1][0] + score_table[1][1] + score_table[1][2];
    total[2] = score_table[2][0] + score_table[2][1] + score_table[2][2];
    total[3] = score_table[3][0] + score_table[3][1] + score_table[3][2];

    printf("合計点0 = %d\n", total[0]);
    printf("合計点1 = %d\n", total[1]);
    printf("合計点2 = %d\n", total[2]);
    printf("合計点3 = %d\n", total[3]);
    return 0;
}
