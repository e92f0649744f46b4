#include <stdio.h>
#include <string.h>

struct circle {
    int x;
    int y;
    int r;
    char color[12];
};

int main()
{
    struct circle c1 = {0, 0, 0, ""};
    struct circle c2 = {0, 0, 0, ""};
    int n;

    /* input that is not a number: drop the line and ask for the whole circle again */
    printf("円1のメンバに値を入力してください。座標(x, y) 半径 色\n");
    while ((n = scanf("%d %d %d %11s", &c1.x, &c1.y, &c1.r, c1.color)) != 4 && n != EOF) {
        scanf("%*[^\n]");
        if (feof(stdin)) {
            break;   /* no request once the input has ended */
        }
        printf("円1のメンバに値を入力してください。座標(x, y) 半径 色\n");
    }
    _mbcut(c1.color);       /* a cut inside a two-byte character keeps one byte less */
    scanf("%*[^ \t\n]");    /* a colour word longer than 11 bytes: drop the rest of it */

    if (!feof(stdin)) {
        printf("円2のメンバに値を入力してください。座標(x, y) 半径 色\n");
    }
    while ((n = scanf("%d %d %d %11s", &c2.x, &c2.y, &c2.r, c2.color)) != 4 && n != EOF) {
        scanf("%*[^\n]");
        if (feof(stdin)) {
            break;
        }
        printf("円2のメンバに値を入力してください。座標(x, y) 半径 色\n");
    }
    _mbcut(c2.color);

    printf("円1：(%d, %d) 半径 = %d 色 = %s\n", c1.x, c1.y, c1.r, c1.color);
    printf("円2：(%d, %d) 半径 = %d 色 = %s\n", c2.x, c2.y, c2.r, c2.color);
    return 0;
}
