#include <stdio.h>

int main()
{
    int grade = 0;

    printf("あなたの成績（1～5）を入力してください。＞ ");
    while (scanf("%d", &grade) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("あなたの成績（1～5）を入力してください。＞ ");
        }
    }

    switch (grade) {
    case 5:
        printf("たいへんによい成績です。\n");
        printf("この成績を維持するようにがんばってください。\n");
        break;
    case 4:
    case 3:
        printf("よい成績です。\n");
        printf("さらによい成績が取れるようにがんばってください。\n");
        break;
    case 2:
    case 1:
        printf("よい成績ではありません。\n");
        printf("まず苦手な項目の復習からはじめましょう。\n");
        break;
    default:
        printf("入力エラーです。\n");
        break;
    }
    return 0;
}
