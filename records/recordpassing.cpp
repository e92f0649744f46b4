/*
 * Prints two points in the same format, one passed by value and one by pointer.
 */
#include <stdio.h>

struct colored_point {
    int x;
    int y;
    char color[12];
};

// p is a copy, so changes made here would not reach the caller.
void show_by_value(struct colored_point p)
{
    printf("座標 = (%d,%d)  色 = %s\n", p.x, p.y, p.color);
}

// Works on the caller's own structure without copying it, so p must not be null.
void show_by_pointer(struct colored_point *p)
{
    printf("座標 = (%d,%d)  色 = %s\n", p->x, p->y, p->color);
}

int main()
{
    struct colored_point red = {100, 200, "red"};
    struct colored_point blue = {200, 250, "blue"};

    show_by_value(red);
    show_by_pointer(&blue);
    return 0;
}
