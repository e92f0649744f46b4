/*
 * Reads two words and compares them character by character, without a library call.
 */
#include <stdio.h>

int main()
{
    char str1[100] = "";
    char str2[100] = "";
    int i;

    printf("文字列を2個入力してください。\n");
    printf("＞ ");
    scanf("%99s", str1);
    if (!feof(stdin)) {   /* no prompt once the input has ended */
        printf("＞ ");
    }
    scanf("%99s", str2);
    i = 0;
    while (str1[i] != '\0') {
        if (str2[i] != str1[i]) {
            break;
        }
        i++;
    }
    // Equal only if both words ended together: "abc" and "abcd" stop at i = 3, where '\0' differs
    // from 'd'.
    if (str1[i] == str2[i]) {
        printf("等しい文字列を入力しました。\n");
    } else {
        printf("異なる文字列を入力しました。\n");
    }
    return 0;
}
