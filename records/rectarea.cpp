/*
 * Derives a rectangle's width, height and area from two opposite corners and prints them.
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
    int width, height;

    // 200 - 100 gives 100 and 350 - 200 gives 150, an area of 15000; the second corner must be the
    // upper right for positive sizes.
    width = rc.x2 - rc.x1;
    height = rc.y2 - rc.y1;
    printf("左下座標 = (%d,%d)  右上座標 = (%d,%d)   色 = %s\n", rc.x1, rc.y1, rc.x2, rc.y2, rc.color);
    printf("幅 = %d　高さ = %d　面積 = %d\n", width, height, width * height);
    return 0;
}
