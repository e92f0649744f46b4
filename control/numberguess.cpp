#include <stdio.h>

int main()
{
    int n = 0;
    int i, ret;

    printf("数当てゲームです。\n");
    for (i = 1; i <= 5; i++) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("1～10の整数値を入力してください。＞ ");
        }
        while ((ret = scanf("%d", &n)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("1～10の整数値を入力してください。＞ ");
            }
        }
        if (ret == EOF) {
            return 0;   /* the game was given up: no result */
        }
        if (n == 5) {
            break;
        }
    }
    if (i <= 5) {
        printf("%d回目で当たりです。\n", i);
    } else {
        printf("残念でした。当たりは%dです。\n", 5);
    }
    return 0;
}
