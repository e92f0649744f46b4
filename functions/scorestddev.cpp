/*
 * Prints the standard deviation of ten fixed scores. Each function builds on the one before it:
 * sum, average, variance, square root.
 */
#include <stdio.h>
#include <math.h>

int array_sum(int a[], int n)
{
    int sum = 0;
    int i;

    for (i = 0; i < n; i++) {
        sum += a[i];
    }
    return sum;
}

double array_average(int a[], int n)
{
    /* extended-precision quotient, rounded to double on return */
    return (double)((long double)array_sum(a, n) / n);
}

// Takes the mean of the squared distances from the average; it divides by n, not n - 1, so the
// array is treated as the whole population.
double array_variance(int a[], int n)
{
    double sum = 0.0;
    double average = array_average(a, n);
    double d;
    int i;

    for (i = 0; i < n; i++) {
        d = average - a[i];
        sum = (double)(sum + (long double)d * d);
    }
    return (double)((long double)sum / n);
}

double array_std_dev(int a[], int n)
{
    return sqrt(array_variance(a, n));
}

int main()
{
    int scores[10] = { 56, 89, 66, 37, 98, 77, 62, 82, 50, 71 };
    double deviation;

    deviation = array_std_dev(scores, 10);
    printf("標準偏差は%fです。\n", deviation);
    return 0;
}
