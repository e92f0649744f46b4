/*
 * Copies standard input to standard output line by line until it ends.
 */
#include <stdio.h>

int main()
{
    char str[256] = "";

    while (gets(str) != NULL) {
        // puts adds back the newline that gets removed.
        puts(str);
    }
    return 0;
}
