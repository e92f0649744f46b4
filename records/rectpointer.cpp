/*
 * Prints a rectangle's corners and colour through a pointer, using -> to reach the members.
 */
#include <stdio.h>

struct rectangle {
    int x1;
    int y1;
    int x2;
    int y2;
    char color[12];
};

int main()
{
    struct rectangle rc = {100, 200, 200, 350, "pink"};
    struct rectangle *p = &rc;

    printf("左下座標 = (%d,%d)  右上座標 = (%d,%d)   色 = %s\n", p->x1, p->y1, p->x2, p->y2, p->color);
    return 0;
}
