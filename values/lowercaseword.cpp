/*
 * Lowers each letter by adding 32, as ASCII P 80 becomes p 112.
 */
#include <stdio.h>

int main()
{
    char str[6] = "PEACH";

    str[0] = str[0] + 32;
    str[1] = str[1] + 32;
    str[2] = str[2] + 32;
    str[3] = str[3] + 32;
    str[4] = str[4] + 32;

    printf("str = %s\n", str);
    return 0;
}
