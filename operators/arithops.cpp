#include <stdio.h>

int main()
{
    int a = 0;
    int b = 0;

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

    printf("加算の結果 = %d\n", a + b);
    printf("減算の結果 = %d\n", a - b);
    printf("乗算の結果 = %d\n", a * b);
    if (b != 0) {
        /* -2147483648 / -1 leaves the int range: it wraps to -2147483648, remainder 0 */
        printf("除算の結果 = %d\n", b == -1 ? -a : a / b);
        printf("剰余算の結果 = %d\n", b == -1 ? 0 : a % b);
    } else {
        printf("0 で割り算はできません。\n");
    }
    return 0;
}
