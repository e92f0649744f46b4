#include <stdio.h>
#include <stdlib.h>

int main()
{
    int n = 0;
    int *p = NULL;
    int i;

    printf("配列の要素数の入力＞ ");
    while (scanf("%d", &n) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("配列の要素数の入力＞ ");
        }
    }

    /* a negative count, or one whose size does not fit in 32 bits, gets no memory */
    if (n >= 0 && n <= 0x3fffffff) {
        p = (int *)malloc(n * sizeof(int));
    }
    if (p == NULL) {
        printf("メモリが確保できません\n");
        return 1;
    }

    for (i = 0; i < n; i++) {
        p[i] = i;
        printf("%3d ", p[i]);
    }

    free(p);
    return 0;
}
