#include <stdio.h>

int main()
{
    int age = 0;

    printf("年齢を入力してください。＞ ");
    while (scanf("%d", &age) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("年齢を入力してください。＞ ");
        }
    }

    if (age >= 20) {
        printf("選挙権があります。投票に行きましょう。\n");
    } else {
        printf("選挙権がありません。\n");
    }

    return 0;
}
