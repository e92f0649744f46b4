#include <stdio.h>

int main()
{
    int sum = 0;
    int n = 0;
    int i, ret;

    printf("整数値を10個入力してください。（途中終了条件：-1）\n");
    for (i = 1; i <= 10; i++) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
        while ((ret = scanf("%d", &n)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("＞ ");
            }
        }
        if (ret == EOF || n == -1) {   /* the end of input ends the list as -1 does */
            break;
        }
        sum = sum + n;
    }
    printf("合計 = %d\n", sum);
    return 0;
}
