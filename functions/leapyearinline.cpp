#include <stdio.h>

int main()
{
    int year = 0;

    printf("西暦を入力してください。＞ ");
    while (scanf("%d", &year) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("西暦を入力してください。＞ ");
        }
    }

    if ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) {
        printf("%d年は閏年です。\n", year);
    } else {
        printf("%d年は閏年ではありません。\n", year);
    }
    return 0;
}
