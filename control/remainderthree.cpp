#include <stdio.h>

int main()
{
    int n = 0;

    printf("整数値を入力してください。＞ ");
    while (scanf("%d", &n) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("整数値を入力してください。＞ ");
        }
    }

    switch (n % 3) {
    case 0:
        printf("%dは3で割り切れます。\n", n);
        break;
    case 1:
        printf("%dを3で割った余りは1です。\n", n);
        break;
    default:
        printf("%dを3で割った余りは2です。\n", n);
        break;
    }
    return 0;
}
