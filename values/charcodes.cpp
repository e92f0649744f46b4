/*
 * Shows each letter as code and character: S is 83, hex 53.
 */
#include <stdio.h>

int main()
{
    char str[4] = "SKY";

    printf("str[0] = %d %x %c\n", str[0], str[0], str[0]);
    printf("str[1] = %d %x %c\n", str[1], str[1], str[1]);
    printf("str[2] = %d %x %c\n", str[2], str[2], str[2]);
    printf("文字列 = %s\n", str);
    return 0;
}
