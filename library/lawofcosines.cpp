/*
 * Reads sides b and c and the angle A between them in degrees, and prints the opposite side a by
 * the law of cosines.
 */
#include <stdio.h>
#include <math.h>

int main()
{
    double b = 0.0;
    double c = 0.0;
    double angle = 0.0;
    double cosine, a;

    printf("辺b ＞ ");
    while (scanf("%lf", &b) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("辺b ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("辺c ＞ ");
    }
    while (scanf("%lf", &c) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("辺c ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("角度A ＞ ");
    }
    while (scanf("%lf", &angle) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("角度A ＞ ");
        }
    }

    // cos takes radians, so the degrees are scaled by pi / 180 first.
    cosine = cos((long double)angle * 3.14159 / 180);
    // With b = 3, c = 4 and 90 degrees the cosine is close to 0, which leaves the root of about
    // 25, so a is about 5.
    a = sqrt((long double)b * b + (long double)c * c - 2.0L * b * c * cosine);
    printf("a ≒ %f\n", a);
    return 0;
}
