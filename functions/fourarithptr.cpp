#include <stdio.h>

void arith_four(int a, int b, int r[])
{
    r[0] = a + b;
    r[1] = a - b;
    r[2] = a * b;
    if (b != 0) {
        /* -2147483648 / -1 wraps to -2147483648 instead of trapping */
        r[3] = (b == -1) ? -a : a / b;
    } else {
        printf("0で割り算はできません。\n");
    }
}

int main()
{
    int a = 0, b = 0;
    int results[4] = { 0 };   /* the quotient stays 0 when there is none */

    printf("整数値を2つ入力してください。\n");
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
    while (scanf("%d", &b) == 0) {   /* the same for the second number */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    arith_four(a, b, results);
    printf("和 = %d 差 = %d 積 = %d 商 = %d\n", results[0], results[1], results[2], results[3]);
    return 0;
}
