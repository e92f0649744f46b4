/*
 * Fills one array from constants and another array's elements, giving 10, 1 and 102.
 */
#include <stdio.h>

int main()
{
    int array1[3] = {1, 2, 3};
    int array2[3];

    array2[0] = 10;
    array2[1] = array1[0];
    array2[2] = array1[1] + 100;

    printf("array2[0] = %d\n", array2[0]);
    printf("array2[1] = %d\n", array2[1]);
    printf("array2[2] = %d\n", array2[2]);
    return 0;
}
