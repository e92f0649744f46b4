#include <stdio.h>

int main()
{
    char ch = 0;
    int num = 0;

    printf("AキーとEnterキーを押してください。＞ ");
    scanf("%c", &ch);
    printf("入力データを10進表示 :%d\n", ch);

    if (!feof(stdin)) {   /* no prompt once the input has ended */
        printf("\nAキーとEnterキーを押してください。＞ ");
    }
    while (scanf("%x", &num) == 0) {    /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("AキーとEnterキーを押してください。＞ ");
        }
    }
    printf("入力データを10進表示 :%d\n", num);
    return 0;
}
