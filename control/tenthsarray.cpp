#include <stdio.h>

int main()
{
    double array[10];
    int i;

    for (i = 0; i < 10; i++) {
        array[i] = (long double)(i + 1) * 0.1;   /* extended product, rounded on the store */
        printf("array[%d] = %.1f\n", i, array[i]);
    }
    return 0;
}
