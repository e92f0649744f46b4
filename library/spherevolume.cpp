#include <stdio.h>
#include <math.h>

int main()
{
    double radius = 0.0;
    double volume;

    printf("半径を入力してください。＞ ");
    while (scanf("%lf", &radius) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("半径を入力してください。＞ ");
        }
    }

    volume = 4.0 / 3.0 * 3.14159 * (long double)pow(radius, 3.0);
    printf("半径%fの球の体積は%fです。\n", radius, volume);
    return 0;
}
