/*
 * Echoes each input line with its spaces turned into newlines, until the input ends.
 */
#include <stdio.h>

int main()
{
    char str[256] = "";
    int i;

    puts("文字列を入力してください。（終了条件：Ctrl+Z）");
    while (gets(str) != NULL) {
        puts("入力文字列をスペースで改行して表示します。");
        for (i = 0; str[i] != '\0'; i++) {
            if (str[i] == ' ') {
                putchar('\n');
            } else {
                putchar(str[i]);
            }
        }
        // gets has dropped the line's own newline, so one is written here to end the last word.
        putchar('\n');
    }
    return 0;
}
