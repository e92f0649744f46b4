#include <stdio.h>

int main()
{
    int num = 0;

    printf("整数値を入力してください。＞ ");
    while (scanf("%d", &num) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("整数値を入力してください。＞ ");
        }
    }

    if (num % 2 == 0) {
        printf("入力値は偶数です。\n");
    } else {
        printf("入力値は奇数です。\n");
    }

    return 0;
}
