#include <stdio.h>

int main()
{
    int a = 100;
    int b = 100;
    int sum1;
    /* sum2 gets no value of its own: it starts with whatever the low bits
       of its address happen to be */
    int sum2 = (int)((unsigned long)&sum2 & 0xffff);

    sum1 = a + b;
    sum2 = sum2 + sum1;
    printf("sum1 = %d\n", sum1);
    printf("sum2 = %d\n", sum2);
    return 0;
}
