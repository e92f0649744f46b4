#include <stdio.h>

int main()
{
    char ch = 0;
    int num = 0;
    float f = 0;
    double d = 0;

    printf("１文字入力＞ ");
    scanf("%c", &ch);
    printf("１文字出力：%c\n", ch);
    printf("10進出力：%d\n", ch);
    printf("16進出力：%x\n", ch);

    if (!feof(stdin)) {                 /* no prompt once the input has ended */
        printf("10進入力＞ ");
    }
    while (scanf("%d", &num) == 0) {    /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("10進入力＞ ");
        }
    }
    printf("10進出力：%d\n", num);
    printf("16進出力：%x\n", num);

    if (!feof(stdin)) {
        printf("16進入力＞ ");
    }
    if (scanf("%x", &num) == 0) {       /* no hexadecimal digit: num keeps its value */
        scanf("%*[^\n]");
    }
    printf("10進出力：%d\n", num);
    printf("16進出力：%x\n", num);

    if (!feof(stdin)) {
        printf("float入力＞ ");
    }
    while (scanf("%f", &f) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("float入力＞ ");
        }
    }
    printf("float出力：%f\n", f);

    if (!feof(stdin)) {
        printf("double入力＞ ");
    }
    while (scanf("%lf", &d) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("double入力＞ ");
        }
    }
    printf("double出力：%f\n", d);
    return 0;
}
