/*
 * Counts how often each digit occurs in standard input, with c - '0' as the index, and prints the
 * ten totals.
 */
#include <stdio.h>

int main()
{
    int count[10] = { 0 };
    int c, d;

    printf("数字を入力してください。（終了条件：Ctrl+Z）\n");
    while ((c = getchar()) != EOF) {
        if (c - '0' >= 0 && c - '0' <= 9) {
            count[c - '0']++;
        }
    }
    printf("\n入力した数字の個数\n");
    for (d = 0; d <= 9; d++) {
        printf("%d : %d個入力\t", d, count[d]);
    }
    return 0;
}
