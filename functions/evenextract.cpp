/*
 * Copies the even numbers of an array into a second one and prints them.
 */
#include <stdio.h>

// Keeps the source order and returns how many were stored; dst needs room for n values, since all
// may be even.
int extract_even(int src[], int n, int dst[])
{
    int i, k;

    k = 0;
    for (i = 0; i < n; i++) {
        if (src[i] % 2 == 0) {
            dst[k] = src[i];
            k++;
        }
    }
    return k;
}

int main()
{
    int scores[10] = { 56, 89, 66, 37, 98, 77, 62, 82, 50, 71 };
    int even_scores[10];
    int count, i;

    count = extract_even(scores, 10, even_scores);
    printf("偶数 = ");
    for (i = 0; i < count; i++) {
        printf("%d ", even_scores[i]);
    }
    printf("\n");
    return 0;
}
