#include <stdio.h>
#include <string.h>

int main()
{
    char str1[100] = "";
    char str2[100] = "";
    int i;

    i = 1;
    do {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("文字列を入力してください。＞ ");
        }
        if (scanf("%99s", str2) == EOF) {
            return 0;   /* the input ended before the fifth word: no largest to tell */
        }
        if (strcmp(str1, str2) < 0) {
            strcpy(str1, str2);
        }
        i++;
    } while (i <= 5);
    printf("いちばん大きな文字列は\"%s\"です。\n", str1);
    return 0;
}
