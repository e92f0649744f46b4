/*
 * Calls a function five times to show its static counter surviving between calls.
 */
#include <stdio.h>

int count()
{
    static int call_count = 0;

    call_count++;
    return call_count;
}

int main()
{
    int i;

    for (i = 1; i <= 5; i++) {
        printf("count関数は%d回呼ばれました。\n", count());
    }
    return 0;
}
