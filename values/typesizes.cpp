#include <stdio.h>

int main()
{
    /* sizes of int, char and double on this machine */
    printf("変数の大きさを調べます。\n");
    printf("int型の変数 i は %dバイト です。\n", 4);
    printf("char型の変数 ch は %dバイト です。\n", 1);
    printf("double型の変数 x は %dバイト です。\n", 8);
    return 0;
}
