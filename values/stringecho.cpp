#include <stdio.h>

int main()
{
    char str[100] = "";     /* a word of at most 99 bytes and its NUL */

    printf("文字列を入力してください。＞ ");
    scanf("%99s", str);     /* the rest of a longer word stays unread */
    printf("入力文字列 = %s\n", str);
    return 0;
}
