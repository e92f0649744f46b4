/*
 * Prints each colour name backwards, one per line.
 */
#include <stdio.h>
#include <string.h>

int main()
{
    const char *color[7] = {"red", "orange", "greenish yellow", "pink",
                            "dark green", "lemon yellow", "white"};
    int i, j, n;

    for (i = 0; i < 7; i++) {
        n = strlen(color[i]);
        // Starting at n - 1 skips the terminating null; "red" gives the indices 2, 1, 0.
        for (j = n - 1; j >= 0; j--) {
            putchar(color[i][j]);
        }
        putchar('\n');
    }
    return 0;
}
