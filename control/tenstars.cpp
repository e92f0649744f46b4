/*
 * Prints ten stars on one line, counting i from 1 to 10.
 */
#include <stdio.h>

int main()
{
    int i;

    i = 1;
    while (i <= 10) {
        printf("*");
        i++;
    }
    return 0;
}
