/*
 * Converts a string to upper case in place through a pointer, printing each character as it goes.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    char str[21] = "AbcDefGHijk1234lmNOP";
    char *p = str;

    while (*p != '\0') {
        *p = toupper(*p);
        printf("%c", *p);
        p++;
    }
    return 0;
}
