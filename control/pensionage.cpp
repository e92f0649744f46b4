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

    if (age >= 20 && age < 60) {
        printf("国民年金に加入しなければなりません。\n");
    } else {
        printf("国民年金に加入する必要はありません。\n");
    }

    return 0;
}
