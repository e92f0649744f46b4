/*
 * Fills two points in two ways: make_red_point returns a structure by value, while set_blue_point
 * writes through a pointer to the caller's own.
 */
#include <stdio.h>
#include <string.h>

struct colored_point {
    int x;
    int y;
    char color[12];
};

struct colored_point make_red_point()
{
    struct colored_point p;

    p.x = 100;
    p.y = 200;
    strcpy(p.color, "red");
    return p;
}

// Sets each member, so the structure may arrive uninitialised, as p2 does.
void set_blue_point(struct colored_point *p)
{
    p->x = 200;
    p->y = 250;
    strcpy(p->color, "blue");
}

int main()
{
    struct colored_point p1;
    struct colored_point p2;

    p1 = make_red_point();
    set_blue_point(&p2);
    printf("座標 = (%d,%d)  色 = %s\n", p1.x, p1.y, p1.color);
    printf("座標 = (%d,%d)  色 = %s\n", p2.x, p2.y, p2.color);
    return 0;
}
