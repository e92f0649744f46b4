/*
 * Prints five rows counting from 1, the first up to 5 and the last only to 1.
 */
#include <stdio.h>

int main()
{
    int i, j;

    for (i = 5; i >= 1; i--) {
        for (j = 1; j <= i; j++) {
            printf("%d ", j);
        }
        printf("\n");
    }
    return 0;
}
