#include <stdio.h>

int main()
{
    char op = 0;
    int a = 0, b = 0;

    printf("計算方法（+、-、*、/）を入力してください。＞ ");
    scanf("%c", &op);

    if (!feof(stdin)) {   /* no request once the input has ended */
        printf("整数値を2個入力してください。\n");
        printf("＞ ");
    }
    while (scanf("%d", &a) == 0) {   /* an operand that is not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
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

    switch (op) {
    case '+':
        printf("%d + %d = %d\n", a, b, a + b);
        break;
    case '-':
        printf("%d - %d = %d\n", a, b, a - b);
        break;
    case '*':
        printf("%d * %d = %d\n", a, b, a * b);
        break;
    case '/':
        if (b != 0) {
            /* -2147483648 / -1 wraps to -2147483648 instead of trapping */
            printf("%d / %d = %d\n", a, b, b == -1 ? -a : a / b);
        } else {
            printf("0で割ることはできません\n");
        }
        break;
    default:
        printf("計算方法の入力エラーです\n");
        break;
    }
    return 0;
}
