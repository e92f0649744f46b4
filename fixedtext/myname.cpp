/*
 * Prints one fixed line of self-introduction and exits.
 */
#include <stdio.h>

int main()
{
    printf("私の名前は森野春香です。\n");
    return 0;
}
