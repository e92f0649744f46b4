/*
 * Reads a subject letter and a score, then tells whether the score reaches that subject's average,
 * 73 for k and 61 for s. The score is asked for even when the letter is unknown, as the letter is
 * checked last.
 */
#include <stdio.h>

int main()
{
    char subject = 0;
    int score = 0;

    printf("科目を入力してください。（k:国語 s:数学）＞ ");
    scanf("%c", &subject);
    if (!feof(stdin)) {   /* no prompt once the input has ended */
        printf("点数を入力してください。 ＞ ");
    }
    // %d skips the newline left behind by the %c above.
    while (scanf("%d", &score) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("点数を入力してください。 ＞ ");
        }
    }

    if (subject == 'k') {
        // The average itself counts as reaching it: 73 lands here, 72 in the next branch, and -1
        // or 101 in the error branch.
        if (score >= 73 && score <= 100) {
            printf("国語の点数は平均点以上です。\n");
        } else if (score >= 0 && score < 73) {
            printf("国語の点数は平均点未満です。\n");
        } else {
            printf("点数の入力エラーです。\n");
        }
    } else if (subject == 's') {
        if (score >= 61 && score <= 100) {
            printf("数学の点数は平均点以上です。\n");
        } else if (score >= 0 && score < 61) {
            printf("数学の点数は平均点未満です。\n");
        } else {
            printf("点数の入力エラーです。\n");
        }
    } else {
        printf("科目の入力エラーです。\n");
    }

    return 0;
}
