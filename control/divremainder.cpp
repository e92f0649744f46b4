/*
 * Reads two integers, prints quotient and remainder, and repeats while the user answers 1. A
 * number that cannot be read is asked for again, and the end of input stops the program at
 * whichever question it comes.
 */
#include <stdio.h>

int main()
{
    int data1 = 0;
    int data2 = 0;
    int answer = 1;
    int q, r, ret;

    do {
        if (!feof(stdin)) {   /* no request once the input has ended */
            printf("整数値を2個入力してください。\n");
            printf("＞ ");
        }
        while ((ret = scanf("%d", &data1)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        if (!feof(stdin)) {
            printf("＞ ");
        }
        while ((ret = scanf("%d", &data2)) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        if (data2 == 0) {
            printf("0では割り算はできません。\n");
            // Jumps to the loop test, where answer is still 1, so two new numbers are asked for
            // without the question about going on.
            continue;
        }
        /* -2147483648 / -1 leaves the int range: it wraps to -2147483648, remainder 0 */
        q = (data2 == -1) ? -data1 : data1 / data2;
        // Division truncates toward zero and the remainder takes the sign of data1: -7 and 2 give
        // -3 remainder -1.
        r = (data2 == -1) ? 0 : data1 % data2;
        printf("%d ÷ %d ＝ %d 余り %d\n", data1, data2, q, r);
        if (!feof(stdin)) {
            printf("続けますか？（1:yes 2:no）＞ ");
        }
        while ((ret = scanf("%d", &answer)) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("続けますか？（1:yes 2:no）＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
    } while (answer == 1);
    return 0;
}
