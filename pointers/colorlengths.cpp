/*
 * Prints each colour name with its strlen length, reached through an array of pointers; the space
 * in "dark green" counts, giving 10.
 */
#include <stdio.h>
#include <string.h>

int main()
{
    const char *color[7] = {"red", "orange", "greenish yellow", "pink",
                            "dark green", "lemon yellow", "white"};
    int i;

    for (i = 0; i < 7; i++) {
        printf("%s : %d文字\n", color[i], strlen(color[i]));
    }
    return 0;
}
