/*
 * Shows that strlen counts the characters before the first null byte, whatever the array size.
 */
#include <stdio.h>
#include <string.h>

int main()
{
    char str1[12] = "Spring Sell";
    // The leading null byte ends the string at once, so its length is 0 and nothing shows between
    // the quotes.
    char str2[17] = "\0Summer Vacation";
    char str3[11] = "Autumn\tDay";
    char str4[13] = "WinterSports";

    printf("str1: \"%s\" %d文字\n", str1, strlen(str1));
    printf("str2: \"%s\" %d文字\n", str2, strlen(str2));
    printf("str3: \"%s\" %d文字\n", str3, strlen(str3));
    printf("str4: \"%s\" %d文字\n", str4, strlen(str4));
    return 0;
}
