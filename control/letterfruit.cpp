/*
 * Reads one character and prints a fruit name for a, b or c. The match is case-sensitive, so 'A'
 * takes the default, as does the 0 left when no input comes.
 */
#include <stdio.h>

int main()
{
    char ch = 0;

    printf("アルファベットを入力してください。＞ ");
    scanf("%c", &ch);

    switch (ch) {
    case 'a':
        printf("apple\n");
        break;
    case 'b':
        printf("banana\n");
        break;
    case 'c':
        printf("cherry\n");
        break;
    default:
        printf("tomato\n");
        break;
    }
    return 0;
}
