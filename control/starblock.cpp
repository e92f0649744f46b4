/*
 * Prints a block of five rows with ten stars each.
 */
#include <stdio.h>

int main()
{
    int i, j;

    for (i = 1; i <= 5; i++) {
        for (j = 1; j <= 10; j++) {
            printf("*");
        }
        printf("\n");
    }
    return 0;
}
