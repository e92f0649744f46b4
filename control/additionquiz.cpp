#include <stdio.h>

int main()
{
    int a = 987;
    int b = 6543;
    int answer = 0;
    int ret;

    do {
        if (!feof(stdin)) {   /* no question once the input has ended */
            printf("%d + %d の答えは？\n", a, b);
            printf("＞ ");
        }
        while ((ret = scanf("%d", &answer)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("＞ ");
            }
        }
        if (ret == EOF) {
            return 0;   /* no answer came: nothing to praise */
        }
    } while (answer != a + b);
    printf("正しい結果を入力しました。\n");
    return 0;
}
