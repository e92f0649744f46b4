/*
 * Prints a string's characters by advancing the pointer itself until it reaches the null.
 */
#include <stdio.h>

int main()
{
    char str[4] = "sun";
    char *p = str;

    while (*p != '\0') {
        printf("%c ", *p);
        p++;
    }
    return 0;
}
