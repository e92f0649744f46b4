/*
 * Writes five student records to txt2.dat as text, moves back, reads them into a second array and
 * prints that one, so the output shows what came back from the file. Reading depends on the order
 * used for writing: number, name, five scores.
 */
#include <stdio.h>

// A name must contain no whitespace, since it is written bare and read back with %s, and must fit
// in 19 bytes plus the terminator.
struct student {
    int no;
    char name[20];
    int score[5];   /* 国語, 数学, 理科, 社会, 英語 */
};

int main()
{
    struct student s[5] = {
        {1, "大野義男", {76, 82, 87, 93, 88}},
        {2, "早川奈緒", {54, 66, 71, 64, 76}},
        {3, "村井健二", {93, 45, 63, 97, 96}},
        {4, "河合沙織", {81, 88, 72, 84, 78}},
        {5, "浜田ミキ", {58, 61, 77, 56, 88}},
    };
    struct student s2[5] = {};
    int i, j;
    FILE *fp;

    fp = fopen("txt2.dat", "w+");
    if (fp == NULL) {
        printf("ファイルがオープンできません\n");
        return 1;
    }

    for (i = 0; i < 5; i++) {
        fprintf(fp, "%d %s ", s[i].no, s[i].name);
        for (j = 0; j < 5; j++) {
            fprintf(fp, "%d ", s[i].score[j]);
        }
        fprintf(fp, "\n");
    }
    /* moving back writes out what is buffered: a failure here is a failed write */
    if (fseek(fp, 0, SEEK_SET) != 0) {
        printf("ファイルに書き込めません\n");
        fclose(fp);
        return 1;
    }

    for (i = 0; i < 5; i++) {
        // Both conversions skip leading whitespace, so the newline that ends the previous record
        // needs no step of its own.
        if (fscanf(fp, "%d%19s", &s2[i].no, s2[i].name) != 2) {
            printf("ファイルが読み込めません\n");
            fclose(fp);
            return 1;
        }
        for (j = 0; j < 5; j++) {
            if (fscanf(fp, "%d", &s2[i].score[j]) != 1) {
                printf("ファイルが読み込めません\n");
                fclose(fp);
                return 1;
            }
        }
    }

    for (i = 0; i < 5; i++) {
        printf("%d %s ", s2[i].no, s2[i].name);
        for (j = 0; j < 5; j++) {
            printf("%d ", s2[i].score[j]);
        }
        printf("\n");
    }

    if (fclose(fp) != 0) {
        printf("ファイルに書き込めません\n");
        return 1;
    }
    return 0;
}
