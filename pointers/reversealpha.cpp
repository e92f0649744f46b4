/*
 * Copies the alphabet backwards into a second array by running one pointer to the end and back.
 */
#include <stdio.h>

int main()
{
    char str1[27] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    char str2[32];
    char *p1 = str1;
    char *p2 = str2;

    while (*p1 != '\0') {
        p1++;
    }
    while (p1 > str1) {
        // p1 starts on the null, so it steps back before each copy; otherwise str2 would begin
        // with the null.
        p1--;
        *p2 = *p1;
        p2++;
    }
    *p2 = '\0';
    printf("str1 = %s\n", str1);
    printf("str2 = %s\n", str2);
    return 0;
}
