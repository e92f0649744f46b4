/*
 * Reads sets of name, height and weight from standard input until it ends and writes each complete
 * set to body.txt as one line.
 */
#include <stdio.h>

int main()
{
    char name[20] = "";
    double height = 0.0;
    double weight = 0.0;
    int ret;
    FILE *fp;

    fp = fopen("body.txt", "w");
    if (fp == NULL) {
        printf("File open error.\n");
        return 1;
    }

    printf("氏名 身長 体重を入力してください。（終了条件：Ctrl+Z）\n");
    // The width 19 leaves room in name for the terminator; a set is stored only when all 3 items
    // were converted.
    while ((ret = scanf("%19s %lf %lf", name, &height, &weight)) != EOF) {
        if (ret == 3) {
            fprintf(fp, "氏名：%-20s　身長：%5.1f　体重：%5.1f\n", name, height, weight);
        } else {
            /* an incomplete set: drop the line, ask again */
            scanf("%*[^\n]");
            if (!feof(stdin)) {   /* no request once the input has ended */
                printf("氏名 身長 体重を入力してください。（終了条件：Ctrl+Z）\n");
            }
        }
    }

    if (fclose(fp) != 0) {
        printf("File write error.\n");
        return 1;
    }
    return 0;
}
