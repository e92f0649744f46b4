/* The baseline for copying standard input: the plain host loop. */
#include <stdio.h>

int main(void)
{
    int c;

    while ((c = getchar()) != EOF) {
        putchar(c);
    }
    return 0;
}
