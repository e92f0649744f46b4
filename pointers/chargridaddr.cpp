/*
 * Prints the values and addresses in a 2 by 2 char array whose rows are one-letter strings,
 * showing that the rows follow one another in memory.
 */
#include <stdio.h>

int main()
{
    char str[2][2] = {"A", "C"};

    printf("str[0][0]の要素の値        : '%c'\n", str[0][0]);
    printf("str[0][1]の要素の値        : %#x\n", str[0][1]);
    printf("str[1][0]の要素の値        : '%c'\n", str[1][0]);
    printf("str[1][1]の要素の値        : %#x\n", str[1][1]);
    printf("str[0][0]のアドレス        : %p\n", &str[0][0]);
    printf("str[0][1]のアドレス        : %p\n", &str[0][1]);
    printf("str[1][0]のアドレス        : %p\n", &str[1][0]);
    printf("str[1][1]のアドレス        : %p\n", &str[1][1]);
    // A row name decays to the address of its first element, so this matches &str[0][0], and the
    // next line matches &str[1][0].
    printf("str[0]の先頭要素のアドレス : %p\n", str[0]);
    printf("str[1]の先頭要素のアドレス : %p\n", str[1]);
    printf("strの先頭要素のアドレス    : %p\n", str);
    return 0;
}
