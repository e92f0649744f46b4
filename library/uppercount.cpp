/*
 * Reads a line and counts its upper-case letters, scanning up to the terminating null.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    char str[256] = "";
    int i = 0;
    int count = 0;

    printf("文字列を入力してください。＞ ");
    gets(str);
    while (str[i] != '\0') {
        if (isupper(str[i])) {
            count++;
        }
        i++;
    }
    printf("%sに大文字は%d個あります。\n", str, count);
    return 0;
}
