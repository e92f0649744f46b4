/*
 * Initialises two separate circle structures and prints their members with the dot operator.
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
    // Values fill the members in declaration order, so reordering the structure would change what
    // each one means.
    struct circle c1 = {100, 200, 30, "red"};
    struct circle c2 = {200, 250, 50, "blue"};

    printf("円1：座標 = (%d,%d)  半径 = %d  色 = %s\n", c1.x, c1.y, c1.r, c1.color);
    printf("円2：座標 = (%d,%d)  半径 = %d  色 = %s\n", c2.x, c2.y, c2.r, c2.color);
    return 0;
}
