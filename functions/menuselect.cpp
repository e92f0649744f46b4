#include <stdio.h>

/* Returns the number chosen, 1 to 3, or 0 when the input ends before a choice. */
int select_menu()
{
    int number = 0;
    int ret;

    do {
        if (feof(stdin)) {
            return 0;   /* the input has ended: no menu again */
        }
        printf("メニューを選択してください。\n");
        printf("*** メニュー ***\n");
        printf("1．日替わり定食\n");
        printf("2．麺（タンメン）\n");
        printf("3．どんぶり（親子丼）\n");
        printf("1～3？ ＞ ");
        ret = scanf("%d", &number);
        if (ret == EOF) {
            return 0;
        }
        if (ret == 0) {
            scanf("%*[^\n]");   /* not a number: drop the line; number is still out of range */
        }
    } while (number < 1 || number > 3);
    return number;
}

int main()
{
    int menu;

    menu = select_menu();
    if (menu != 0) {
        printf("選択したメニューは%d番です。\n", menu);
    }
    return 0;
}
