#include <stdio.h>

int is_leap_year(int year)
{
    int result = 0;

    if (year % 4 == 0 && year % 100 != 0) {
        result = 1;
    } else if (year % 400 == 0) {
        result = 1;
    }
    return result;
}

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

    if (is_leap_year(year) == 1) {
        printf("%d年は閏年です。\n", year);
    } else {
        printf("%d年は閏年ではありません。\n", year);
    }
    return 0;
}
