/*
 * Swaps two variables of main through pointers and prints them before and after.
 */
#include <stdio.h>

void swap_ints(int *a, int *b)
{
    int t;

    t = *a;
    *a = *b;
    *b = t;
}

int main()
{
    int x = 10, y = 20;

    printf("入れ替え前 x = %d y = %d\n", x, y);
    swap_ints(&x, &y);
    printf("入れ替え後 x = %d y = %d\n", x, y);
    return 0;
}
