/*
 * Reads one character and reports whether it is an upper case letter, a lower case letter, a digit
 * or something else.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    int c;

    puts("文字を入力してください。＞ ");
    c = getchar();
    if (isupper(c)) {
        puts("英大文字を入力しました。");
    } else if (islower(c)) {
        puts("英小文字を入力しました。");
    } else if (isdigit(c)) {
        puts("数字を入力しました。");
    } else {
        puts("英数字以外を入力しました。");
    }
    return 0;
}
