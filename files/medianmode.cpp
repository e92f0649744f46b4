/*
 * Reads integers from data.txt and prints their median and mode; both results rely on the file
 * being in sorted order, since nothing here sorts.
 */
#include <stdio.h>

int main()
{
    int data[100] = {0};
    int count;
    int run, longest, mode;
    int i;
    FILE *fp;

    fp = fopen("data.txt", "r");
    if (fp == NULL) {
        printf("File open error.\n");
        return 1;
    }

    /* the values are taken in file order; a word that is not a number ends them */
    count = 0;
    while (fscanf(fp, "%d", &data[count]) == 1) {
        count++;
        if (count >= 100) {
            printf("データ数が%dを超えました。\n", 100);
            fclose(fp);
            return 1;
        }
    }
    if (ferror(fp)) {
        printf("File read error.\n");
        fclose(fp);
        return 1;
    }

    longest = 1;
    run = 1;
    mode = data[0];
    // Counts runs of equal neighbours; on a tie the earlier value stays: 1 2 2 3 3 gives mode 2.
    for (i = 1; i < count; i++) {
        if (data[i - 1] == data[i]) {
            run++;
        } else {
            run = 1;
        }
        if (run > longest) {
            longest = run;
            mode = data[i - 1];
        }
    }

    // An even count takes the upper of the two middle values: 4 values give data[2].
    printf("メジアン = %d\n", data[count / 2]);
    printf("モード = %d\n", mode);

    fclose(fp);
    return 0;
}
