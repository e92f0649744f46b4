#include <stdio.h>

int main()
{
    int num1 = 0;
    int num2 = 0;

    printf("整数値を2個入力してください。\n");
    printf("＞ ");
    while (scanf("%d", &num1) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("＞ ");
    }
    while (scanf("%d", &num2) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    if (num1 >= num2) {
        printf("%dと%dのうち大きいほうは%dです。\n", num1, num2, num1);
    } else {
        printf("%dと%dのうち大きいほうは%dです。\n", num1, num2, num2);
    }

    return 0;
}
