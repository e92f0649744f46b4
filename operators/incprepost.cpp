/*
 * Shows that a = ++n stores 3 while a = n++ stores 2; n ends as 3 both times.
 */
#include <stdio.h>

int main()
{
    int n;
    int a;

    n = 2;
    a = ++n;
    printf("前置演算 : n = %d a = %d\n", n, a);

    n = 2;
    a = n++;
    printf("後置演算 : n = %d a = %d\n", n, a);
    return 0;
}
