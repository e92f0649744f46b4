#include <stdio.h>

int main()
{
    int data1, data2;
    int ret;

    data1 = 0;
    data2 = 0;
    while (data1 == data2) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("数字を2つ入力してください。＞ ");
        }
        while ((ret = scanf("%d%d", &data1, &data2)) != EOF && ret != 2) {
            scanf("%*[^\n]");   /* not two numbers: drop the line, ask again */
            if (!feof(stdin)) {
                printf("数字を2つ入力してください。＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
    }
    printf("値が異なります。\n");
    return 0;
}
