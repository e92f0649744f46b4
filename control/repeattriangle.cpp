/*
 * Prints five rows, with the number i repeated i times in row i.
 */
#include <stdio.h>

int main()
{
    int i, j;

    for (i = 1; i <= 5; i++) {
        for (j = 1; j <= i; j++) {
            printf("%d ", i);
        }
        printf("\n");
    }
    return 0;
}
