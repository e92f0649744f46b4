/*
 * Increments a twice from 3 to 5, storing 5 with the prefix form and 4 with the postfix form.
 */
#include <stdio.h>

int main()
{
    int a;
    int b;
    int c;

    a = 3;
    a++;
    b = ++a;
    printf("前置演算 : a = %d b = %d\n", a, b);

    a = 3;
    a++;
    c = a++;
    printf("後置演算 : a = %d c = %d\n", a, c);
    return 0;
}
