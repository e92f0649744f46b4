/*
 * Prints an int variable's value and, by way of &, its address.
 */
#include <stdio.h>

int main()
{
    int a = 123;

    printf("aの値       : %d\n", a);
    printf("aのアドレス : %p\n", &a);
    return 0;
}
