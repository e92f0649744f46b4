#include <stdio.h>

int main()
{
    int num1 = 0;
    char ch = 0;
    int num2 = 0;

    printf("数値１＞ ");
    while (scanf("%d", &num1) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("数値１＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("文字＞ ");
    }
    scanf(" %c", &ch);
    if (!feof(stdin)) {
        printf("数値２＞ ");
    }
    while (scanf("%d", &num2) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("数値２＞ ");
        }
    }
    printf("数値１ = %d\n", num1);
    printf("文字   = %c\n", ch);
    printf("数値２ = %d\n", num2);
    return 0;
}
