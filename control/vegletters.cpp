/*
 * Prints each word on its own line with a space after every letter.
 */
#include <stdio.h>

int main()
{
    // "cabbage" fills its 8 chars exactly, counting the '\0' that ends the inner loop.
    char str[3][8] = {"cabbage", "carrot", "onion"};
    int i, j;

    for (i = 0; i < 3; i++) {
        j = 0;
        while (str[i][j] != '\0') {
            printf("%c ", str[i][j]);
            j++;
        }
        printf("\n");
    }
    return 0;
}
