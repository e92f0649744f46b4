/*
 * Copies one character from standard input to standard output.
 */
#include <stdio.h>

int main()
{
    int c;

    c = getchar();
    putchar(c);
    return 0;
}
