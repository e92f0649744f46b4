#include <stdio.h>

int main()
{
    int total = 0;
    int i, j, k;
    int count;

    count = 0;
    printf("合計値を入力してください。 ＞ ");
    while (scanf("%d", &total) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("合計値を入力してください。 ＞ ");
        }
    }

    for (i = 0; i <= 9; i++) {
        for (j = 0; j <= 9; j++) {
            for (k = 0; k <= 9; k++) {
                if (i + j + k == total) {
                    printf("(%d, %d, %d)\n", i, j, k);
                    count++;
                }
            }
        }
    }

    printf("合計値が%dになる組み合わせは%d通りです。\n", total, count);
    return 0;
}
