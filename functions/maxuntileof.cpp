#include <stdio.h>

int update_max(int value)
{
    static int max_value = -2147483647 - 1;

    if (value > max_value) {
        max_value = value;
    }
    return max_value;
}

int main()
{
    int number = 0;
    int max = -2147483647 - 1;   /* what update_max holds before any number */
    int ret;

    printf("整数値を入力してください。（終了条件：Ctrl+Z）\n");
    printf("＞ ");
    while ((ret = scanf("%d", &number)) != EOF) {
        if (ret == 1) {
            max = update_max(number);
        } else {
            scanf("%*[^\n]");   /* not a number: drop the line, ask again */
        }
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    printf("最大値は%dです。\n", max);
    return 0;
}
