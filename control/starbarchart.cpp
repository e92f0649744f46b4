/*
 * Draws a horizontal bar chart, one star per unit; the width of 2 keeps the bars aligned.
 */
#include <stdio.h>

int main()
{
    int data[10] = { 6, 8, 13, 20, 17, 15, 8, 5, 3, 1 };
    int i, j;

    for (i = 0; i < 10; i++) {
        printf("%2d|", data[i]);
        for (j = 0; j < data[i]; j++) {
            printf("*");
        }
        printf("\n");
    }
    return 0;
}
