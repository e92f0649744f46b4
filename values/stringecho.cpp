#include <stdio.h>
#include <ctype.h>
#include <string.h>

int main()
{
    char str[100] = "";     /* a word of at most 99 bytes and its NUL */
    int next;

    printf("文字列を入力してください。＞ ");
    scanf("%99s", str);     /* at most 99 bytes of a longer word */
    next = getchar();
    if (next != EOF && !isspace(next)) {
        _mbcut(str);        /* the word was cut: no half of a character at its end */
    }
    printf("入力文字列 = %s\n", str);
    return 0;
}
