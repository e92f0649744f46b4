/*
 * Shows scope: the local x of func1 hides the global one, while func2 prints and increments the
 * global x, so main prints 100 first and 101 last.
 */
#include <stdio.h>

int x = 100;
int y = 456;

void func1()
{
    int n = 2;
    int x = 123;

    printf("func1 n = %d  x = %d\n", n, x);
}

void func2()
{
    int n = 3;

    printf("func2 n = %d  x = %d  y = %d\n", n, x, y);
    x++;
}

int main()
{
    int n = 1;

    printf("main1 n = %d  x = %d\n", n, x);
    func1();
    func2();
    printf("main2 n = %d  x = %d\n", n, x);
    return 0;
}
