/*
 * Prints ten pseudo-random numbers from 1 to 10; with no srand call, the sequence repeats on each
 * run.
 */
#include <stdio.h>
#include <stdlib.h>

int main()
{
    int i;

    for (i = 1; i <= 10; i++) {
        printf("%d ", rand() % 10 + 1);
    }
    return 0;
}
