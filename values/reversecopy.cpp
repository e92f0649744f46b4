/*
 * Copies an array backwards into a second one, index i taking element 4 - i, so the source stays
 * intact.
 */
#include <stdio.h>

int main()
{
    int array2[5] = {1, 2, 3, 4, 5};
    int array1[5];

    array1[0] = array2[4];
    array1[1] = array2[3];
    array1[2] = array2[2];
    array1[3] = array2[1];
    array1[4] = array2[0];

    printf("array1[0] = %d\n", array1[0]);
    printf("array1[1] = %d\n", array1[1]);
    printf("array1[2] = %d\n", array1[2]);
    printf("array1[3] = %d\n", array1[3]);
    printf("array1[4] = %d\n", array1[4]);
    return 0;
}
