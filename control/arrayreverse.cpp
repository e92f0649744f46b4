#include <stdio.h>

int main()
{
    int array[7] = { 0 };
    int i, temp, ret;

    for (i = 0; i < 7; i++) {
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("%d番目 ＞ ", i);
        }
        while ((ret = scanf("%d", &array[i])) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {
                printf("%d番目 ＞ ", i);
            }
        }
        if (ret == EOF) {
            return 0;   /* the input ended before the seventh number: nothing to reverse */
        }
    }

    for (i = 0; i < 3; i++) {
        temp = array[i];
        array[i] = array[6 - i];
        array[6 - i] = temp;
    }

    printf("入れ替え後\n");
    for (i = 0; i < 7; i++) {
        printf("array[%d] = %d\n", i, array[i]);
    }
    return 0;
}
