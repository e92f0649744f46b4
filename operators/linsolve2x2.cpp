#include <stdio.h>

int main()
{
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
    int f = 0;
    double x;
    double y;

    printf("a ＞ ");
    while (scanf("%d", &a) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("a ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("b ＞ ");
    }
    while (scanf("%d", &b) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("b ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("c ＞ ");
    }
    while (scanf("%d", &c) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("c ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("d ＞ ");
    }
    while (scanf("%d", &d) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("d ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("e ＞ ");
    }
    while (scanf("%d", &e) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("e ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("f ＞ ");
    }
    while (scanf("%d", &f) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("f ＞ ");
        }
    }

    /* divided in extended precision, rounded to double where stored;
       a determinant of 0 (no single solution) gives an infinity or a NaN */
    x = (long double)(c * e - b * f) / (a * e - b * d);
    if (b != 0) {
        y = (c - a * (long double)x) / b;
    } else {
        y = (f - d * (long double)x) / e;   /* the first equation holds no y */
    }

    printf("x = %f\n", x);
    printf("y = %f\n", y);
    return 0;
}
