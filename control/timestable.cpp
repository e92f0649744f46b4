/*
 * Prints the multiplication table from 1 to 9 with a header row. Header and products share the
 * width of 3, which keeps the columns aligned up to 81.
 */
#include <stdio.h>

int main()
{
    int i, j;

    printf("   * * * 九九の表 * * *\n");
    printf("   |");
    for (i = 1; i <= 9; i++) {
        printf("%3d", i);
    }
    printf("\n--------------------------------\n");

    for (i = 1; i <= 9; i++) {
        printf("%d  |", i);
        for (j = 1; j <= 9; j++) {
            printf("%3d", i * j);
        }
        printf("\n");
    }
    return 0;
}
