#include <stdio.h>

int main()
{
    int data1 = 2147483647;
    int data2 = 0;
    FILE *fp;

    fp = fopen("bin.dat", "w+b");
    if (fp == NULL) {
        printf("ファイルがオープンできません\n");
        return 1;
    }

    fwrite(&data1, sizeof(int), 1, fp);
    /* moving back writes out what is buffered: a failure here is a failed write */
    if (fseek(fp, 0, SEEK_SET) != 0) {
        printf("ファイルに書き込めません\n");
        fclose(fp);
        return 1;
    }
    if (fread(&data2, sizeof(int), 1, fp) != 1) {
        printf("ファイルが読み込めません\n");
        fclose(fp);
        return 1;
    }
    printf("bin = %d\n", data2);

    if (fclose(fp) != 0) {
        printf("ファイルに書き込めません\n");
        return 1;
    }
    return 0;
}
