/*
 * Prints a string's characters by adding a growing offset to a pointer that stays put.
 */
#include <stdio.h>

int main()
{
    char str[4] = "sun";
    char *p = str;
    int i = 0;

    while (*(p + i) != '\0') {
        printf("%c ", *(p + i));
        i++;
    }
    return 0;
}
