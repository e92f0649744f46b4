/*
 * Echoes one word.
 */
#include <stdio.h>

int main()
{
    char str[100] = "";

    printf("文字列を入力してください。＞ ");
    // 99 leaves room for the NUL in str.
    scanf("%99s", str);
    printf("入力文字列 = %s\n", str);
    return 0;
}
