/*
 * Writes 1 to 10 to num.txt, then moves back in the same stream and reads them into an array for
 * printing.
 */
#include <stdio.h>

int main()
{
    int data[10] = {0};
    int i;
    FILE *fp;

    // "w+" creates or empties the file and allows both writing and reading.
    fp = fopen("num.txt", "w+");
    if (fp == NULL) {
        printf("File open error.\n");
        return 1;
    }

    for (i = 1; i <= 10; i++) {
        // The space keeps neighbouring numbers apart for fscanf.
        fprintf(fp, "%d ", i);
    }
    /* moving back writes out what is buffered: a failure here is a failed write */
    if (fseek(fp, 0, SEEK_SET) != 0) {
        printf("File write error.\n");
        fclose(fp);
        return 1;
    }

    for (i = 0; i < 10; i++) {
        if (fscanf(fp, "%d ", &data[i]) != 1) {
            printf("File read error.\n");
            fclose(fp);
            return 1;
        }
    }
    for (i = 0; i < 10; i++) {
        printf("%d ", data[i]);
    }

    if (fclose(fp) != 0) {
        printf("File write error.\n");
        return 1;
    }
    return 0;
}
