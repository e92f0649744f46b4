/*
 * Prints variables of several types, each with a matching format.
 */
#include <stdio.h>

int main()
{
    char str[9] = "COMPUTER";
    int a = 1000;
    int b = 2748;
    int c = 511;
    double x = 0.01;
    char ch1 = 'A';
    char ch2 = '8';

    printf("str = %s\n", str);
    printf("a = %d\n", a);
    // 2748 prints as abc, and 511 below as octal 777.
    printf("b = %x\n", b);
    printf("c = %o\n", c);
    printf("x = %.2f\n", x);
    printf("ch1 = %c\n", ch1);
    printf("ch2 = %c\n", ch2);
    return 0;
}
