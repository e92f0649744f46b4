/*
 * Adds up ten fixed scores in a helper function and prints the total, 688.
 */
#include <stdio.h>

int array_sum(int a[], int n)
{
    int sum = 0;
    int i;

    for (i = 0; i < n; i++) {
        sum += a[i];
    }
    return sum;
}

int main()
{
    int scores[10] = { 56, 89, 66, 37, 98, 77, 62, 82, 50, 71 };

    printf("合計点は%d点です。\n", array_sum(scores, 10));
    return 0;
}
