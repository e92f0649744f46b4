/*
 * Reads one character and sorts it into upper case, lower case, digit or other by character
 * ranges. White space counts as other, and so does the 0 left in ch when no input comes.
 */
#include <stdio.h>

int main()
{
    char ch = 0;

    printf("文字を入力してください。＞ ");
    scanf("%c", &ch);

    if (ch >= 'A' && ch <= 'Z') {
        printf("英大文字です。\n");
    } else if (ch >= 'a' && ch <= 'z') {
        printf("英小文字です。\n");
    } else if (ch >= '0' && ch <= '9') {
        printf("数字です。\n");
    } else {
        printf("英字でも数字でもありません。\n");
    }

    return 0;
}
