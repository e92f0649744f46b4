/*
 * Prints the same three names from a char table with fixed 16-byte rows and from an array of
 * pointers to literals.
 */
#include <stdio.h>

int main()
{
    char str[3][16] = {"red", "orange", "greenish yellow"};
    const char *ptr[3] = {"red", "orange", "greenish yellow"};
    int i;

    for (i = 0; i < 3; i++) {
        printf("[%s] ", str[i]);
    }
    printf("\n");
    for (i = 0; i < 3; i++) {
        printf("[%s] ", ptr[i]);
    }
    return 0;
}
