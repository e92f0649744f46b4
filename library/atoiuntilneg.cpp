#include <stdio.h>
#include <stdlib.h>

int main()
{
    char str[20] = "";
    int num;

    printf("整数値を入力してください。（終了条件：負の値）\n");
    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
        if (scanf("%19s", str) == EOF) {
            break;   /* the end of input ends the list as a negative value does */
        }
        num = atoi(str);
        printf("%dが入力されました。\n", num);
    } while (num >= 0);
    return 0;
}
