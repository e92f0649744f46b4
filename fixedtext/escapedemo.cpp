/*
 * Prints lines that show what the escape sequences for tab, quotes, backslash, newline, backspace
 * and alert do.
 */
#include <stdio.h>

int main()
{
    printf("これは\tエスケープシーケンスの確認です。\n");
    printf("\"も'もエスケープシーケンスで表示します。\n");
    printf("\\nを使わないと");
    printf("一行に続けて表示されます。\n");
    printf("\\nを使うと、\n改行します。\n");
    printf("\\bでは表示位置を戻します。");
    printf("a\bb\bc\bd\be\bf\bg");
    printf("\n警告音も聞こえますか?\a\a\a\a\a");
    return 0;
}
