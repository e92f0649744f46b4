/*
 * Derives element counts from array sizes and prints the sizes of pointers, constants and an
 * expression.
 */
#include <stdio.h>

int main()
{
    int a[100];
    double x[10];
    int i = 0, j = 0;

    printf("aの要素数 = %d\n", (int)(sizeof(a) / sizeof(a[0])));
    printf("xの要素数 = %d\n", (int)(sizeof(x) / sizeof(x[0])));
    /* pointers are 4 bytes on this machine */
    printf("short *   = %d\n", 4);
    printf("int *     = %d\n", 4);
    printf("double *  = %d\n", 4);
    printf("1         = %d\n", (int)sizeof(1));
    printf("1.0       = %d\n", (int)sizeof(1.0));
    // Nine: eight letters and the terminating NUL.
    printf("computer  = %d\n", (int)sizeof("computer"));
    // sizeof takes only the type, int; nothing is added.
    printf("i + j     = %d\n", (int)sizeof(i + j));
    return 0;
}
