/*
 * Reverses an array in place by swapping its outer pairs; element 2 is the middle and stays put.
 */
#include <stdio.h>

int main()
{
    int array[5] = {1, 2, 3, 4, 5};
    int temp;

    // Saved first, since the next line overwrites it.
    temp = array[0];
    array[0] = array[4];
    array[4] = temp;

    temp = array[1];
    array[1] = array[3];
    array[3] = temp;

    printf("array[0] = %d\n", array[0]);
    printf("array[1] = %d\n", array[1]);
    printf("array[2] = %d\n", array[2]);
    printf("array[3] = %d\n", array[3]);
    printf("array[4] = %d\n", array[4]);
    return 0;
}
