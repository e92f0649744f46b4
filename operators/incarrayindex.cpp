/*
 * Shows that array[++i] reads array[1], which is 2, while array[i++] reads array[0], which is 1.
 */
#include <stdio.h>

int main()
{
    int array[5] = {1, 2, 3, 4, 5};
    int i;

    i = 0;
    printf("前置演算 array[i] = %d\n", array[++i]);

    i = 0;
    printf("後置演算 array[i] = %d\n", array[i++]);
    return 0;
}
