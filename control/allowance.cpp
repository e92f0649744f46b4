#include <stdio.h>

int main()
{
    int money = 1000;
    int n = 0;
    int i, ret;

    printf("お小遣いを%d円持っています。\n", money);
    for (i = 1; i <= 3; i++) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("いくら使いますか？ ＞ ");
        }
        while ((ret = scanf("%d", &n)) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("いくら使いますか？ ＞ ");
            }
        }
        if (ret == EOF) {
            return 0;
        }
        money = money - n;
        if (money <= 0) {
            break;
        }
    }
    if (money > 0) {
        printf("お小遣いは%d円余りました。\n", money);
    } else if (money == 0) {
        printf("お小遣いは使い切りました。\n");
    } else {
        printf("お小遣いは%d円足りなくなりました。\n", -money);
    }
    return 0;
}
