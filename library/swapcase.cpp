/*
 * Reads a line and swaps the case of its letters in place, leaving digits and punctuation alone.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    char str[256] = "";
    int i;

    printf("文字列を入力してください。＞ ");
    gets(str);
    for (i = 0; str[i] != '\0'; i++) {
        if (islower(str[i])) {
            str[i] = toupper(str[i]);
        } else if (isupper(str[i])) {
            str[i] = tolower(str[i]);
        }
    }
    printf("変換文字列 = %s\n", str);
    return 0;
}
