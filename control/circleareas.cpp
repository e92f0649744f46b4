#include <stdio.h>

int main()
{
    int i;
    double radius;

    /* the arithmetic runs in extended precision; a double is rounded where it is stored or printed */
    for (i = 10; i <= 20; i++) {
        radius = (long double)i * 0.1;
        printf("%f\n", (double)((long double)radius * radius * 3.14159));
    }
    return 0;
}
