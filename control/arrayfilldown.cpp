/*
 * Fills a five-element array with 5 down to 1, printing each element once stored.
 */
#include <stdio.h>

int main()
{
    int array[5];
    int i;

    for (i = 0; i < 5; i++) {
        array[i] = 5 - i;
        printf("array[%d] = %d\n", i, array[i]);
    }
    return 0;
}
