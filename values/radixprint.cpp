/*
 * Prints one value in three bases: 65 is hex 41, octal 101.
 */
#include <stdio.h>

int main()
{
    int a = 65;

    printf("変数aを10進数として表示します：%d\n", a);
    printf("変数aを16進数として表示します：%x\n", a);
    printf("変数aを 8進数として表示します：%o\n", a);
    printf("まとめて表示します。\n");
    printf("10進：%d　16進：%x　8進：%o\n", a, a, a);
    return 0;
}
