/*
 * Reads one word and prints it one char per line.
 */
#include <stdio.h>

int main()
{
    char str[100] = "";
    int i;

    printf("文字列を入力してください。＞ ");
    // At most 99 characters are stored, which leaves room for the terminating '\0'.
    scanf("%99s", str);
    i = 0;
    while (str[i] != '\0') {
        printf("%c\n", str[i]);
        i++;
    }
    return 0;
}
