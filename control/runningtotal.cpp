#include <stdio.h>

int main()
{
    int number = 0;
    int total = 0;
    int ret;

    printf("整数値を入力してください（終了条件：負の整数）\n");
    printf("＞ ");
    while ((ret = scanf("%d", &number)) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    /* the end of input ends the totals as a negative number does */
    while (ret == 1 && number >= 0) {
        total = total + number;
        printf("合計 = %d\n", total);
        if (!feof(stdin)) {
            printf("＞ ");
        }
        while ((ret = scanf("%d", &number)) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("＞ ");
            }
        }
    }
    return 0;
}
