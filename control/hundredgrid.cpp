/*
 * Prints 1 to 100 in rows of ten, with a newline after each multiple of 10.
 */
#include <stdio.h>

int main()
{
    int i;

    for (i = 1; i <= 100; i++) {
        printf("%3d%c", i, i % 10 != 0 ? ' ' : '\n');
    }
    return 0;
}
