/*
 * Adds up each column of the score table, giving one total per subject.
 */
#include <stdio.h>

int main()
{
    int score_table[4][3] = {   /* columns: 国語, 数学, 英語 */
        {89, 65, 65},
        {67, 88, 81},
        {61, 45, 55},
        {72, 95, 91}
    };
    int total[3];

    // The column stays fixed while the row runs: 89 + 67 + 61 + 72 = 289.
    total[0] = score_table[0][0] + score_table[1][0] + score_table[2][0] + score_table[3][0];
    total[1] = score_table[0][1] + score_table[1][1] + score_table[2][1] + score_table[3][1];
    total[2] = score_table[0][2] + score_table[1][2] + score_table[2][2] + score_table[3][2];

    printf("国語の合計点 = %d\n", total[0]);
    printf("数学の合計点 = %d\n", total[1]);
    printf("英語の合計点 = %d\n", total[2]);
    return 0;
}
