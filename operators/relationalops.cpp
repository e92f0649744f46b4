#include <stdio.h>

int main()
{
    int a = 0;
    int b = 0;

    printf("整数値を2個入力してください。\n");
    printf("a ＞ ");
    while (scanf("%d", &a) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("a ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("b ＞ ");
    }
    while (scanf("%d", &b) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("b ＞ ");
        }
    }

    printf("a >  b の演算結果は %d です。\n", a > b);
    printf("a >= b の演算結果は %d です。\n", a >= b);
    printf("a <  b の演算結果は %d です。\n", a < b);
    printf("a <= b の演算結果は %d です。\n", a <= b);
    printf("a == b の演算結果は %d です。\n", a == b);
    printf("a != b の演算結果は %d です。\n", a != b);
    return 0;
}
