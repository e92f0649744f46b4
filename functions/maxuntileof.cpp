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
            /* every number read is followed by its prompt, the last one too:
               the end of input is how this loop is meant to end */
            max = update_max(number);
            printf("＞ ");
        } else {
            scanf("%*[^\n]");   /* not a number: drop the line, ask again */
            if (!feof(stdin)) {   /* no prompt once the drop met the end of input */
                printf("＞ ");
            }
        }
    }
    printf("最大値は%dです。\n", max);
    return 0;
}
