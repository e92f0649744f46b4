/*
 * Reads three integers and prints the largest. A number missing because the input ended stays 0
 * and still takes part in the comparison.
 */
#include <stdio.h>

int main()
{
    int num1 = 0;
    int num2 = 0;
    int num3 = 0;

    printf("整数値を3個入力してください。\n");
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
    if (!feof(stdin)) {
        printf("＞ ");
    }
    while (scanf("%d", &num3) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    // The >= matters for ties: with 5, 5, 3 a plain > would fail in both tests and the last branch
    // would print 3.
    if (num1 >= num2 && num1 >= num3) {
        printf("いちばん大きな値は%dです。\n", num1);
    } else if (num2 >= num1 && num2 >= num3) {
        printf("いちばん大きな値は%dです。\n", num2);
    } else {
        printf("いちばん大きな値は%dです。\n", num3);
    }

    return 0;
}
