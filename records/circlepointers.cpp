/*
 * Prints one circle and two arrays of circles through pointers, comparing access by offset with
 * access by stepping the pointer.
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
    struct circle c1 = {100, 200, 30, "red"};
    struct circle c2[2] = {
        {200, 300, 60, "blue"},
        {150, 250, 20, "yellow"},
    };
    struct circle c3[2] = {
        {120, 150, 10, "pink"},
        {220, 150, 25, "green"},
    };
    struct circle *p1 = &c1;
    struct circle *p2 = c2;
    struct circle *p3 = c3;
    int i;

    printf("円1：(%d, %d) 半径 = %d 色 = %s\n", p1->x, p1->y, p1->r, p1->color);
    for (i = 0; i < 2; i++) {
        // p2 + i moves by whole structures, and the parentheses are needed because -> binds
        // tighter than +.
        printf("円2：(%d, %d) 半径 = %d 色 = %s\n", (p2 + i)->x, (p2 + i)->y, (p2 + i)->r, (p2 + i)->color);
    }
    for (i = 0; i < 2; i++) {
        printf("円3：(%d, %d) 半径 = %d 色 = %s\n", p3->x, p3->y, p3->r, p3->color);
        // After the loop p3 is one past the end of c3, whereas p2 still points at the first circle
        // of c2.
        p3++;
    }
    return 0;
}
