#include <stdio.h>
#include <string.h>

int main()
{
    char str1[21] = "";
    char str2[21] = "";

    while (strlen(str1) < 20) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("文字列を入力してください。＞ ");
        }
        if (scanf("%20s", str2) == EOF) {   /* the end of input ends the program */
            return 0;
        }
        strncat(str1, str2, 20 - strlen(str1));
        printf("文字列A = %s\n", str1);
    }
    printf("文字列Aの長さ = %d\n", strlen(str1));
    return 0;
}
