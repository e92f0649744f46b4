#include <stdio.h>

int main()
{
    int c;

    /* the end of input ends the copy as the period does */
    while ((c = getchar()) != '.' && c != EOF) {
        putchar(c);
    }
    return 0;
}
