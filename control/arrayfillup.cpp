/*
 * Fills a five-element array with 1 up to 5, printing each element once stored.
 */
#include <stdio.h>

int main()
{
    int array[5];
    int i;

    for (i = 0; i < 5; i++) {
        array[i] = i + 1;
        printf("array[%d] = %d\n", i, array[i]);
    }
    return 0;
}
