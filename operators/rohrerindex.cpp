#include <stdio.h>
#include <limits.h>

int main()
{
    int height = 0;
    int weight = 0;
    int cube;
    long double value;
    int index;

    printf("身長を入力してください。＞ ");
    while (scanf("%d", &height) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("身長を入力してください。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("体重を入力してください。＞ ");
    }
    while (scanf("%d", &weight) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("体重を入力してください。＞ ");
        }
    }

    cube = height * height * height;
    /* extended precision throughout: 12 / 1000000 * 10^7 lies just below 120 */
    value = (long double)weight / cube * 10000000.0f;
    /* out of the int range, or infinite or NaN for a cube of 0: the FPU's -2147483648 */
    if (value > -2147483649.0L && value < 2147483648.0L) {
        index = (int)value;
    } else {
        index = INT_MIN;
    }

    printf("ローレル指数 = %d\n", index);
    return 0;
}
