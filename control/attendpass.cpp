#include <stdio.h>

int main()
{
    int rate = 0;
    int score = 0;

    printf("授業の出席率は何％ですか。＞ ");
    while (scanf("%d", &rate) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("授業の出席率は何％ですか。＞ ");
        }
    }

    if (rate < 80) {
        printf("補習です。\n");
    } else {
        if (!feof(stdin)) {
            printf("点数は何点ですか。＞ ");
        }
        while (scanf("%d", &score) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("点数は何点ですか。＞ ");
            }
        }

        if (score >= 60) {
            printf("合格です。\n");
        } else {
            printf("再試験です。\n");
        }
    }

    return 0;
}
