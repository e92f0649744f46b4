#include <stdio.h>
#include <string.h>

int main()
{
    char str1[100] = "";
    char str2[20] = "";
    int count = 0;

    printf("文字列を入力してください。＞ ");
    scanf("%99s", str1);
    if (!feof(stdin)) {   /* no prompt once the input has ended */
        printf("コピー文字数を入力してください。＞ ");
    }
    while (scanf("%d", &count) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("コピー文字数を入力してください。＞ ");
        }
    }
    /* a negative count, taken as a size, is more than 20 too */
    if (count >= 20 || count < 0) {
        printf("コピー文字数が多すぎます。\n");
    } else {
        strncpy(str2, str1, count);
        printf("コピー文字列 = %s\n", str2);
    }
    return 0;
}
