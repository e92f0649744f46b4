#include <stdio.h>

int main()
{
    int a = 0, b = 0;

    printf("整数値を2個入力してください。\n");
    printf("＞ ");
    while (scanf("%d", &a) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("＞ ");
    }
    while (scanf("%d", &b) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    printf("大きなほうは%dです。\n", a >= b ? a : b);
    return 0;
}
