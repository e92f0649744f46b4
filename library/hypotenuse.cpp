#include <stdio.h>
#include <math.h>

int main()
{
    double a = 0.0;
    double b = 0.0;
    double c;

    printf("辺a ＞ ");
    while (scanf("%lf", &a) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("辺a ＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("辺b ＞ ");
    }
    while (scanf("%lf", &b) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("辺b ＞ ");
        }
    }

    c = sqrt((long double)a * a + (long double)b * b);
    printf("辺c = %f\n", c);
    return 0;
}
