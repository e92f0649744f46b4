#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main()
{
    int count[11] = { 0 };
    char str[20] = "";
    int score, k;

    printf("点数を入力してください。（終了条件：\"end\"）\n");
    while (1) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("＞ ");
        }
        if (scanf("%19s", str) == EOF) {
            break;   /* the end of input ends the list as "end" does */
        }
        if (strcmp(str, "end") == 0) {
            break;
        }
        score = atoi(str);
        if (score < 0 || score > 100) {
            continue;
        }
        count[score / 10]++;
    }

    printf("100点は\t\t%3d人\n", count[10]);
    for (k = 9; k >= 0; k--) {
        printf("%2d～%2d点は\t%3d人\n", 10 * k, 10 * k + 9, count[k]);
    }
    return 0;
}
