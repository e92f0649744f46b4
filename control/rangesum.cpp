#include <stdio.h>

int main()
{
    int start = 0, end = 0;
    int i, sum;

    printf("開始 ＞ ");
    while (scanf("%d", &start) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("開始 ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("終了 ＞ ");
    }
    while (scanf("%d", &end) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("終了 ＞ ");
        }
    }

    sum = 0;
    for (i = start; i <= end; i++) {
        sum += i;
        if (i == end) {   /* i can never pass an end of 2147483647 */
            break;
        }
    }

    printf("%d から %d までの和は %d です。", start, end, sum);
    return 0;
}
