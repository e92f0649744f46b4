/*
 * Holds three circles in an array of structures and prints the centre, radius and colour of each.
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
    struct circle c[3] = {
        {100, 200, 30, "red"},
        {200, 250, 50, "blue"},
        {150, 300, 75, "yellow"},
    };
    int i;

    for (i = 0; i < 3; i++) {
        // The index is printed as it is, so the circles are numbered from 0.
        printf("円%d：座標 = (%d,%d)  半径 = %d  色 = %s\n", i, c[i].x, c[i].y, c[i].r, c[i].color);
    }
    return 0;
}
