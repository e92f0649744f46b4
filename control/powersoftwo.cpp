/*
 * Prints the powers of two from 2 (n = 1) to 1024 (n = 10); 2048 ends the loop.
 */
#include <stdio.h>

int main()
{
    int n, power;

    n = 1;
    power = 2;
    do {
        printf("2の%d乗は%d\n", n, power);
        power = power + power;
        n++;
    } while (power <= 1024);
    return 0;
}
