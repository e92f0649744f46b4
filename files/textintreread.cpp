#include <stdio.h>

int main()
{
    int data1 = 2147483647;
    int data2 = 0;
    FILE *fp;

    fp = fopen("txt.dat", "w+");
    if (fp == NULL) {
        printf("ファイルがオープンできません\n");
        return 1;
    }

    fprintf(fp, "%d", data1);
    /* moving back writes out what is buffered: a failure here is a failed write */
    if (fseek(fp, 0, SEEK_SET) != 0) {
        printf("ファイルに書き込めません\n");
        fclose(fp);
        return 1;
    }
    if (fscanf(fp, "%d", &data2) != 1) {
        printf("ファイルが読み込めません\n");
        fclose(fp);
        return 1;
    }
    printf("txt = %d\n", data2);

    if (fclose(fp) != 0) {
        printf("ファイルに書き込めません\n");
        return 1;
    }
    return 0;
}
