/*
 * Looks up a birthstone by month number in a table and repeats while the user answers 1. The range
 * check has to come before the lookup, since the month is used as an index.
 */
#include <stdio.h>

int main()
{
    char birthstone[12][20] = {
        "ガーネット", "アメジスト", "アクアマリン", "ダイアモンド",
        "エメラルド", "ムーンストーン", "ルビー", " ペリドット",
        "サファイア", "オパール", "トパーズ", "トルコ石"
    };
    int month = 0;
    // Starts at 1 so that the continue below, which jumps to the loop test, leads to a new month
    // question even in the first round.
    int answer = 1;
    int ret;

    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("あなたの生まれ月を入力してください。＞ ");
        }
        while ((ret = scanf("%d", &month)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("あなたの生まれ月を入力してください。＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        if (month < 1 || month > 12) {
            printf("生まれ月の入力エラーです。\n");
            continue;
        }
        // Months count from 1 and the table from 0, so month 12 reads entry 11.
        printf("あなたの誕生石は「%s」です。\n", birthstone[month - 1]);
        if (!feof(stdin)) {
            printf("続けますか？(1:yes / 2:no) ＞ ");
        }
        while ((ret = scanf("%d", &answer)) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("続けますか？(1:yes / 2:no) ＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
    } while (answer == 1);
    return 0;
}
