#include <stdio.h>

int main()
{
    double height = 0.0;
    double weight = 0.0;
    double index;

    printf("身長を入力してください。＞ ");
    while (scanf("%lf", &height) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("身長を入力してください。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("体重を入力してください。＞ ");
    }
    while (scanf("%lf", &weight) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("体重を入力してください。＞ ");
        }
    }

    /* evaluated in extended precision, rounded once where it is stored */
    index = (double)(weight / ((long double)height * height * height) * 10000000);

    if (index < 100) {
        printf("あなたはやせすぎです。\n");
    } else if (index < 115) {
        printf("あなたはやせています。\n");
    } else if (index < 145) {
        printf("あなたは普通です。\n");
    } else if (index < 160) {
        printf("あなたは太っています。\n");
    } else {
        printf("あなたは太りすぎです。\n");
    }

    return 0;
}
