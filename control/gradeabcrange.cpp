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

    if (score <= 100 && score >= 80) {
        printf("成績はA判定です。\n");
    } else if (score < 80 && score >= 70) {
        printf("成績はB判定です。\n");
    } else if (score < 70 && score >= 0) {
        printf("成績はC判定です。\n");
    } else {
        printf("点数の入力エラーです\n");
    }

    return 0;
}
