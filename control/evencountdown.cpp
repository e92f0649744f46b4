/*
 * Prints the even numbers from 10 down to 2 on one line.
 */
#include <stdio.h>

int main()
{
    int n;

    for (n = 10; n >= 2; n -= 2) {
        printf("%d ", n);
    }
    return 0;
}
