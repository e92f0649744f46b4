#include <stdio.h>

int max_of_two(int a, int b)
{
    if (b > a) {
        return b;
    }
    return a;
}

int main()
{
    int a = 0;
    int b = 0;

    printf("値を2つ入力してください。\n");
    printf("＞ ");
    while (scanf("%d", &a) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("＞ ");
    }
    while (scanf("%d", &b) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    printf("大きいほうの値は%dです。\n", max_of_two(a, b));
    return 0;
}
