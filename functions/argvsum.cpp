/*
 * Adds up the command-line arguments as integers and prints the total.
 */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char *argv[])
{
    int i;
    int sum = 0;

    for (i = 1; i < argc; i++) {
        sum += atoi(argv[i]);
    }
    printf("合計は%dです。\n", sum);
    return 0;
}
