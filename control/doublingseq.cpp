/*
 * Prints 2 4 8 16 32; the next double, 64, fails the test and ends the loop.
 */
#include <stdio.h>

int main()
{
    int n;

    n = 2;
    do {
        printf("%d ", n);
        n = n + n;
    } while (n <= 32);
    return 0;
}
