/*
 * Rotates the values of three variables by means of two swaps.
 */
#include <stdio.h>

void swap_ints(int *a, int *b)
{
    int t;

    t = *a;
    *a = *b;
    *b = t;
}

// 10, 20, 30 becomes 20, 10, 30 and then 30, 10, 20, so each value moves one place on.
void rotate_three(int *x, int *y, int *z)
{
    swap_ints(x, y);
    swap_ints(z, x);
}

int main()
{
    int x = 10, y = 20, z = 30;

    printf("入れ替え前 x = %d y = %d z = %d\n", x, y, z);
    rotate_three(&x, &y, &z);
    printf("入れ替え後 x = %d y = %d z = %d\n", x, y, z);
    return 0;
}
