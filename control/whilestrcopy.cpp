/*
 * Copies a string one character at a time; the terminator is added after the loop.
 */
#include <stdio.h>

int main()
{
    char str1[7] = "tomato";
    char str2[7];
    int i;

    i = 0;
    while (str1[i] != '\0') {
        str2[i] = str1[i];
        i++;
    }
    str2[i] = '\0';
    printf("str2 = %s\n", str2);
    return 0;
}
