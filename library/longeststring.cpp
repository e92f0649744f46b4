/*
 * Reads three words and prints the longest, comparing lengths so that on a tie the earliest one
 * entered wins.
 */
#include <stdio.h>
#include <string.h>

int main()
{
    char str1[100] = "";
    char str2[100] = "";
    char str3[100] = "";
    size_t len1, len2, len3;

    printf("文字列を3つ入力してください。\n");
    scanf("%99s%99s%99s", str1, str2, str3);
    len1 = strlen(str1);
    len2 = strlen(str2);
    len3 = strlen(str3);
    // Lengths 3, 5, 5 fail here since 5 <= 3 is false, then pass the second test, so str2 is
    // printed.
    if (len2 <= len1 && len3 <= len1) {
        printf("いちばん長い文字列は\"%s\"です。\n", str1);
    } else if (len1 <= len2 && len3 <= len2) {
        printf("いちばん長い文字列は\"%s\"です。\n", str2);
    } else {
        printf("いちばん長い文字列は\"%s\"です。\n", str3);
    }
    return 0;
}
