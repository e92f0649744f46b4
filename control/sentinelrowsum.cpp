/*
 * Prints each row's numbers and their sum, here 27, 68 and 171. A -1 ends a row, and a row that
 * begins with -1 ends the table, so both loops depend on these markers to stay within the array.
 */
#include <stdio.h>

int main()
{
    int array1[4][5] = {
        {12, 3, 5, 7, -1},
        {7, 61, -1, 0, 0},
        {89, 55, 27, -1, 0},
        {-1, 0, 0, 0, 0}
    };
    int i, j, sum;

    i = 0;
    while (array1[i][0] != -1) {
        j = 0;
        sum = 0;
        while (array1[i][j] != -1) {
            printf("%d ", array1[i][j]);
            sum = sum + array1[i][j];
            j++;
        }
        printf("の合計は %d\n", sum);
        i++;
    }
    return 0;
}
