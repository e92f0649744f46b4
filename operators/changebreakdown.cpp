/*
 * Reads a price and the amount paid, then breaks the change into notes and coins, from the largest
 * down, by repeated division and remainder.
 */
#include <stdio.h>

int main()
{
    int price = 0;
    int paid = 0;
    int r;

    printf("何円の買い物をしましたか。＞ ");
    while (scanf("%d", &price) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("何円の買い物をしましたか。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("何円出しましたか。＞ ");
    }
    while (scanf("%d", &paid) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("何円出しましたか。＞ ");
        }
    }

    printf("\n【お釣りの枚数】\n");
    // For a price of 3210 and 10000 paid, r is 6790: one 5000 leaves 1790, one 1000 leaves 790,
    // one 500 leaves 290, then two 100s, one 50 and four 10s.
    r = paid - price;
    printf("五千円札の枚数 = %d\n", r / 5000);
    // The remainder overwrites r, so it must come after the quotient is printed.
    r = r % 5000;
    printf("千円札の枚数   = %d\n", r / 1000);
    r = r % 1000;
    printf("五百円玉の枚数 = %d\n", r / 500);
    r = r % 500;
    printf("百円玉の枚数   = %d\n", r / 100);
    r = r % 100;
    printf("五十円玉の枚数 = %d\n", r / 50);
    r = r % 50;
    printf("十円玉の枚数   = %d\n", r / 10);
    r = r % 10;
    printf("五円玉の枚数   = %d\n", r / 5);
    r = r % 5;
    printf("一円玉の枚数   = %d\n", r);
    return 0;
}
