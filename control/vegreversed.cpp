/*
 * Prints each word backwards, first counting its length and then walking back, so "cabbage"
 * becomes "egabbac".
 */
#include <stdio.h>

int main()
{
    char str[3][8] = {"cabbage", "carrot", "onion"};
    int i, len;

    for (i = 0; i < 3; i++) {
        len = 0;
        while (str[i][len] != '\0') {
            len++;
        }
        while (len > 0) {
            // Decreasing first skips the '\0' at str[i][len].
            len--;
            printf("%c", str[i][len]);
        }
        printf("\n");
    }
    return 0;
}
