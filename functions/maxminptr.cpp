/*
 * Finds the largest and smallest of ten scores in one pass.
 */
#include <stdio.h>

// Both results start from a[0], so n must be at least 1; they go back through the pointers.
void find_max_min(int a[], int n, int *max, int *min)
{
    int i;

    *min = a[0];
    *max = a[0];
    for (i = 1; i < n; i++) {
        if (*max < a[i]) {
            *max = a[i];
        }
        if (*min > a[i]) {
            *min = a[i];
        }
    }
}

int main()
{
    int scores[10] = { 56, 89, 66, 37, 98, 77, 62, 82, 50, 71 };
    int max, min;

    find_max_min(scores, 10, &max, &min);
    printf("最大値 = %d　最小値 = %d\n", max, min);
    return 0;
}
