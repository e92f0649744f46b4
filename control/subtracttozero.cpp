#include <stdio.h>

int main()
{
    int data1 = 1000;
    int n = 0;
    int ret;

    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("整数値を入力 ＞ ");
        }
        while ((ret = scanf("%d", &n)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("整数値を入力 ＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        data1 = data1 - n;
        printf("data1 = %d\n", data1);
    } while (data1 > 0);
    printf("処理終了\n");
    return 0;
}
