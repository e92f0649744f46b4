/*
 * Prints the framed title banner of a rock-paper-scissors game and exits.
 */
#include <stdio.h>

void print_title()
{
    printf("★☆★☆★☆★☆★☆★☆★☆★☆★☆★\n");
    printf("☆                                  ☆\n");
    printf("★   じゃんけんゲーム　スタート！   ★\n");
    printf("☆                                  ☆\n");
    printf("★☆★☆★☆★☆★☆★☆★☆★☆★☆★\n");
}

int main()
{
    print_title();
    return 0;
}
