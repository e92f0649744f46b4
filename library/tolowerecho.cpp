/*
 * Prints each input character in lower case, skipping newlines, until the input ends.
 */
#include <stdio.h>
#include <ctype.h>

int main()
{
    // An int, not a char, so that EOF stays distinct from the character values.
    int c;

    printf("英文字を入力してください。（終了条件：Ctrl+Z）\n");
    while ((c = getchar()) != EOF) {
        if (c == '\n') {
            continue;
        }
        printf("小文字変換 = %c\n", tolower(c));
    }
    return 0;
}
