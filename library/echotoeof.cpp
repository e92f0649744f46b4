/*
 * Copies standard input to standard output character by character until it ends.
 */
#include <stdio.h>

int main()
{
    // An int, not a char, keeps EOF distinct from every character read.
    int c;

    while ((c = getchar()) != EOF) {
        putchar(c);
    }
    return 0;
}
