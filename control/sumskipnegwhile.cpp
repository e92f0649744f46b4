#include <stdio.h>

int main()
{
    int sum = 0;
    int n = 0;
    int i, ret;

    i = 1;
    while (i <= 3) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("正の数値を入力してください。 ＞ ");
        }
        while ((ret = scanf("%d", &n)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("正の数値を入力してください。 ＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        if (n < 0) {
            continue;
        }
        sum = sum + n;
        printf("sum = %d\n", sum);
        i++;
    }
    printf("合計=%d\n", sum);
    return 0;
}
