/*
 * Walks codes 0 to 127 and prints the printable ones, bracketing those that are neither letter nor
 * digit, such as the space.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    int c;

    c = 0;
    do {
        if (isprint(c)) {
            if (isalnum(c)) {
                printf("%c", c);
            } else {
                printf("[%c]", c);
            }
        }
        c++;
    } while (c <= 127);
    return 0;
}
