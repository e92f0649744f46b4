/*
 * Asks for a month number, prints the matching birthstone through a switch, then asks whether to
 * go on. Only the answer 1 starts another round; another number ends the program. If the input
 * ends at either question, the program stops at once without a further message.
 */
#include <stdio.h>

int main()
{
    int month = 0;
    int answer = 0;
    int ret;

    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("あなたの生まれ月を入力してください。＞ ");
        }
        while ((ret = scanf("%d", &month)) == 0) {   /* not a number: drop the line, ask again */
            // The newline itself stays unread, but the next %d skips it as white space.
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("あなたの生まれ月を入力してください。＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        switch (month) {
        case 1:
            printf("あなたの誕生石は「ガーネット」です。\n");
            break;
        case 2:
            printf("あなたの誕生石は「アメジスト」です。\n");
            break;
        case 3:
            printf("あなたの誕生石は「アクアマリン」です。\n");
            break;
        case 4:
            printf("あなたの誕生石は「ダイアモンド」です。\n");
            break;
        case 5:
            printf("あなたの誕生石は「エメラルド」です。\n");
            break;
        case 6:
            printf("あなたの誕生石は「ムーンストーン」です。\n");
            break;
        case 7:
            printf("あなたの誕生石は「ルビー」です。\n");
            break;
        case 8:
            printf("あなたの誕生石は「ペリドット」です。\n");
            break;
        case 9:
            printf("あなたの誕生石は「サファイア」です。\n");
            break;
        case 10:
            printf("あなたの誕生石は「オパール」です。\n");
            break;
        case 11:
            printf("あなたの誕生石は「トパーズ」です。\n");
            break;
        case 12:
            printf("あなたの誕生石は「トルコ石 」です。\n");
            break;
        // A month outside 1 to 12 still goes on to the question below, so the user has to answer 1
        // to try again.
        default:
            printf("入力エラーです。\n");
            break;
        }
        if (!feof(stdin)) {
            printf("続けますか？(1:yes / 2:no) ＞ ");
        }
        while ((ret = scanf("%d", &answer)) == 0) {
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("続けますか？(1:yes / 2:no) ＞ ");
            }
        }
        // Without this check answer would keep the 1 of an earlier round and the loop would go on
        // after the end of input.
        if (ret == EOF) {
            return 0;
        }
    } while (answer == 1);
    return 0;
}
