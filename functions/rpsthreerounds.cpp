#include <stdio.h>
#include <stdlib.h>
#include <time.h>

char hand_names[3][8] = { "グー", "チョキ", "パー" };

int player_hand()
{
    int hand = 0;
    int ret;

    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("じゃん、けん、ぽん！(1:グー 2:チョキ 3:パー) ＞ ");
        }
        ret = scanf("%d", &hand);
        if (ret == EOF) {
            return -1;   /* the match was given up */
        }
        if (ret == 0) {
            scanf("%*[^\n]");   /* not a number: drop the line, ask again */
        }
    } while (hand < 1 || hand > 3);
    hand--;
    printf("あなたは%s\n", hand_names[hand]);
    return hand;
}

int computer_hand()
{
    int hand;

    hand = rand() % 3;
    printf("コンピュータは%s\n", hand_names[hand]);
    return hand;
}

void judge(int player, int computer)
{
    char result_texts[3][14] = { "あいこ", "あなたの勝ち", "あなたの負け" };
    int judge_table[3][3] = {
        { 0, 1, 2 },
        { 2, 0, 1 },
        { 1, 2, 0 },
    };

    if (player >= 0 && player <= 2 && computer >= 0 && computer <= 2) {
        printf("%sです。\n", result_texts[judge_table[player][computer]]);
    }
}

int main()
{
    int i, player, computer;

    srand(time(NULL));
    printf("3回勝負だ\n");
    for (i = 1; i <= 3; i++) {
        player = player_hand();
        if (player < 0) {
            break;   /* end of input: no further game */
        }
        computer = computer_hand();
        judge(player, computer);
    }
    return 0;
}
