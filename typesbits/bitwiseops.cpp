#include <stdio.h>

int main()
{
    unsigned x = 0;
    unsigned y = 0;

    printf("0 ～ %u の整数を2つ入力してください。\n", 4294967295u);
    printf("＞ ");
    while (scanf("%u", &x) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("＞ ");
    }
    while (scanf("%u", &y) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("＞ ");
        }
    }

    printf("%u(%#x) AND %u(%#x) = %#x\n", x, x, y, y, x & y);
    printf("%u(%#x) OR  %u(%#x) = %#x\n", x, x, y, y, x | y);
    printf("%u(%#x) XOR %u(%#x) = %#x\n", x, x, y, y, x ^ y);
    return 0;
}
