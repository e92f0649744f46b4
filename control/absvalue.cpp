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

    if (num >= 0) {
        printf("%dの絶対値は%dです。\n", num, num);
    } else {
        printf("%dの絶対値は%dです。\n", num, -num);   /* -2147483648 stays itself */
    }

    return 0;
}
