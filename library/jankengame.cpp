#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main()
{
    char hand_names[3][8] = { "グー", "チョキ", "パー" };
    char result_texts[3][14] = { "あいこ", "あなたの勝ち", "あなたの負け" };
    int judge_table[3][3] = {
        { 0, 1, 2 },
        { 2, 0, 1 },
        { 1, 2, 0 }
    };
    int player = 0;
    int computer;
    int ret;

    srand(time(NULL));
    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("じゃん、けん、ぽん！(1:グー 2:チョキ 3:パー) ＞ ");
        }
        ret = scanf("%d", &player);
        if (ret == EOF) {
            return 0;   /* the game was given up: no hands, no result */
        }
        if (ret == 0) {
            scanf("%*[^\n]");   /* not a number: drop the line, ask again */
        }
    } while (player < 1 || player > 3);
    player--;

    printf("あなたは%s\n", hand_names[player]);
    computer = rand() % 3;
    printf("コンピュータは%s\n", hand_names[computer]);
    printf("%sです。\n", result_texts[judge_table[player][computer]]);
    return 0;
}
