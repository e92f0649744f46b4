/*
 * Prints the average of ten fixed scores.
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

// n must be above 0. The sum is converted before the division, which keeps the fraction: 688 / 10
// gives 68.8.
double array_average(int a[], int n)
{
    /* extended-precision quotient, rounded to double on return */
    return (double)((long double)array_sum(a, n) / n);
}

int main()
{
    int scores[10] = { 56, 89, 66, 37, 98, 77, 62, 82, 50, 71 };
    double average;

    average = array_average(scores, 10);
    printf("平均点は%f点です。\n", average);
    return 0;
}
