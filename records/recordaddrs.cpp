/*
 * Prints the sizes and addresses of a structure and of a one-element array of it, along with the
 * addresses of their members.
 */
#include <stdio.h>

struct circle {
    int x;
    int y;
    int r;
    char color[12];
};

int main()
{
    struct circle c1;
    struct circle c2[1];

    printf("c1の大きさ = %dバイト\n", (int)sizeof(c1));
    printf("c1のアドレス = %p\n", &c1);
    printf("メンバのアドレス\n");
    // color is an array and yields its address without &; x, the first member, shares the address
    // of the structure.
    printf("%p %p %p %p\n", &c1.x, &c1.y, &c1.r, c1.color);
    printf("c2の大きさ = %dバイト\n", (int)sizeof(c2));
    printf("c2[0]のアドレス = %p\n", &c2[0]);
    printf("メンバのアドレス\n");
    printf("%p %p %p %p\n", &c2[0].x, &c2[0].y, &c2[0].r, c2[0].color);
    return 0;
}
