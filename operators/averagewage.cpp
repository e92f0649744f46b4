#include <stdio.h>

int main()
{
    int e = 0;
    int d = 0;
    int n = 0;
    int sum;
    int hours;
    int average;

    printf("早朝は何時間働きましたか。＞ ");
    while (scanf("%d", &e) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("早朝は何時間働きましたか。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("昼間は何時間働きましたか。＞ ");
    }
    while (scanf("%d", &d) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("昼間は何時間働きましたか。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("深夜は何時間働きましたか。＞ ");
    }
    while (scanf("%d", &n) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("深夜は何時間働きましたか。＞ ");
        }
    }

    sum = e * 1200 + d * 900 + n * 1500;
    hours = e + d + n;
    /* no hours at all: no wage to average, 0 yen; -2147483648 / -1 wraps to itself */
    if (hours == 0) {
        average = 0;
    } else if (hours == -1) {
        average = -sum;
    } else {
        average = sum / hours;
    }

    printf("平均時給は%d円です。\n", average);
    return 0;
}
