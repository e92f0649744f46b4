#include <stdio.h>

int main()
{
    int array[7] = { 0 };
    int i, temp;

    for (i = 0; i < 7; i++) {
        printf("%d番目 ＞ ", i);
        while (scanf("%d", &array[i]) == 0) {   /* not a number: drop the line, ask again */
            scanf("%*[^\n]");
            printf("%d番目 ＞ ", i);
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
