#include <stdio.h>

int main()
{
    int age = 0;

    printf("4月1日時点の満年齢を入力してください。＞ ");
    while (scanf("%d", &age) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("4月1日時点の満年齢を入力してください。＞ ");
        }
    }

    switch (age) {
    case 7:
    case 8:
    case 9:
        printf("小学校低学年です。\n");
        break;
    case 10:
    case 11:
    case 12:
        printf("小学校高学年です。\n");
        break;
    case 13:
    case 14:
    case 15:
        printf("中学生です。\n");
        break;
    default:
        printf("義務教育年齢ではありません。\n");
        break;
    }
    return 0;
}
