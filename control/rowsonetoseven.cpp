/*
 * Prints four identical rows, each with the numbers 1 to 7.
 */
#include <stdio.h>

int main()
{
    int i, j;

    for (i = 1; i <= 4; i++) {
        for (j = 1; j <= 7; j++) {
            printf("%d ", j);
        }
        printf("\n");
    }
    return 0;
}
