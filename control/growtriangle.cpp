/*
 * Prints seven rows, row i holding the digits 1 to i without spaces, so the last is 1234567.
 */
#include <stdio.h>

int main()
{
    int i, j;

    i = 1;
    while (i <= 7) {
        j = 1;
        while (j <= i) {
            printf("%d", j);
            j++;
        }
        printf("\n");
        i++;
    }
    return 0;
}
