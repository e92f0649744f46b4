#include <stdio.h>
#include <string.h>

int main()
{
    char buf[256];
    FILE *fp1;
    FILE *fp2;
    int error;

    fp1 = fopen("color.txt", "r");
    if (fp1 == NULL) {
        printf("Input file open error.\n");
        return 1;
    }
    /* a green.txt that is a link to color.txt would be emptied before it is read */
    if (_samefile(fp1, "green.txt")) {
        printf("Input and output file are the same.\n");
        fclose(fp1);
        return 1;
    }
    fp2 = fopen("green.txt", "w");
    if (fp2 == NULL) {
        printf("Output file open error.\n");
        fclose(fp1);
        return 1;
    }

    /* each piece fgets delivers (at most 255 bytes) is tested by itself */
    while (fgets(buf, 256, fp1) != NULL) {
        if (strstr(buf, "green") != NULL) {
            fputs(buf, fp2);
        }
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
