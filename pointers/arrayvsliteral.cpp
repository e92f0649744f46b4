/*
 * Prints the addresses and characters of a string held in an array and of a literal reached
 * through a pointer.
 */
#include <stdio.h>

int main()
{
    char str[7] = "Arrays";
    const char *ptr = "String";
    char *p;

    printf("配列のアドレス = %p\n", str);
    printf("文字列定数のアドレス = %p\n", ptr);
    // An array name cannot be advanced, so p walks the array; ptr is a variable and can step
    // itself.
    p = str;
    while (*p != '\0') {
        printf("%c", *p);
        p++;
    }
    printf("\n");
    while (*ptr != '\0') {
        printf("%c", *ptr);
        ptr++;
    }
    return 0;
}
