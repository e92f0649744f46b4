#include <stdio.h>

int main()
{
    char fname1[40] = "";
    char fname2[40] = "";
    char buf[256];
    FILE *fp1;
    FILE *fp2;
    int error;

    printf("コピー元ファイル = ");
    scanf("%39s", fname1);
    if (!feof(stdin)) {   /* no prompt once the input has ended */
        printf("コピー先ファイル = ");
    }
    scanf("%39s", fname2);

    fp1 = fopen(fname1, "r");
    if (fp1 == NULL) {
        printf("Input file open error.\n");
        return 1;
    }
    /* opening the source itself with "w" would empty it before it is read,
       under any spelling of its name or through a link to it */
    if (_samefile(fp1, fname2)) {
        printf("Input and output file are the same.\n");
        fclose(fp1);
        return 1;
    }
    fp2 = fopen(fname2, "w");
    if (fp2 == NULL) {
        printf("Output file open error.\n");
        fclose(fp1);
        return 1;
    }

    while (fgets(buf, 256, fp1) != NULL) {
        fputs(buf, fp2);
    }

    error = 0;
    if (ferror(fp1)) {
        printf("Input file read error.\n");
        error = 1;
    }
    fclose(fp1);
    if (fclose(fp2) != 0) {
        printf("Output file write error.\n");
        error = 1;
    }
    return error;
}
