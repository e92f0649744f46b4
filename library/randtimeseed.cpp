/*
 * Prints ten numbers from 1 to 10, seeding rand from the clock so that the sequence varies between
 * runs.
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main()
{
    int i;

    srand(time(NULL));
    for (i = 1; i <= 10; i++) {
        printf("%d ", rand() % 10 + 1);
    }
    return 0;
}
