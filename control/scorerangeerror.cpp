#include <stdio.h>

int main()
{
    int score = 0;

    printf("点数を入力してください。＞ ");
    while (scanf("%d", &score) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("点数を入力してください。＞ ");
        }
    }

    if (score < 0 || score > 100) {
        printf("入力エラーです。\n");
    }

    return 0;
}
