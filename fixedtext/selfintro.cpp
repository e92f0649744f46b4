/*
 * Prints a fixed self-introduction of three lines, one printf per line.
 */
#include <stdio.h>

int main()
{
    printf("はじめまして、森野春香です。\n");
    printf("日本に住んでいます。\n");
    printf("好きな食べ物は乳製品です。\n");
    return 0;
}
