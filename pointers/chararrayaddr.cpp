/*
 * Prints the values and addresses of a three-char array, showing that its elements sit one byte
 * apart and that its name yields the first address.
 */
#include <stdio.h>

int main()
{
    char str[3] = "AB";

    printf("str[0]の要素の値        : '%c'\n", str[0]);
    printf("str[1]の要素の値        : '%c'\n", str[1]);
    // The terminating null; %#x prints zero as a plain 0, without the 0x prefix.
    printf("str[2]の要素の値        : %#x\n", str[2]);
    printf("str[0]の要素のアドレス  : %p\n", &str[0]);
    printf("str[1]の要素のアドレス  : %p\n", &str[1]);
    printf("str[2]の要素のアドレス  : %p\n", &str[2]);
    printf("strの先頭要素のアドレス : %p\n", str);
    return 0;
}
