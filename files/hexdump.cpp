/*
 * Dumps the file named on the command line in rows of up to 16 bytes: offset, hex values, then the
 * characters, with a dot for unprintable ones.
 */
#include <stdio.h>
#include <ctype.h>

int main(int argc, char *argv[])
{
    unsigned char buf[16];
    int n;
    long offset;
    int i;
    FILE *fp;

    if (argc < 2) {
        printf("ファイル名を指定してください。\n");
        return 0;
    }
    fp = fopen(argv[1], "rb");
    if (fp == NULL) {
        printf("ファイルオープンエラーです。\n");
        return 1;
    }

    offset = 0;
    while ((n = fread(buf, 1, 16, fp)) > 0) {
        printf("%08lX: ", offset);
        for (i = 0; i < n; i++) {
            printf("%02X ", buf[i]);
        }
        // A short last row is padded with three spaces per missing byte, the width of one hex
        // value, so that the character column lines up: 10 bytes get 18 spaces.
        if (n < 16) {
            for (i = n; i < 16; i++) {
                printf("   ");
            }
        }
        for (i = 0; i < n; i++) {
            if (isprint(buf[i])) {
                putchar(buf[i]);
            } else {
                putchar('.');
            }
        }
        putchar('\n');
        offset += 16;
    }
    putchar('\n');

    /* the dump stopped short of the end of the file */
    if (ferror(fp)) {
        printf("ファイル読み込みエラーです。\n");
        fclose(fp);
        return 1;
    }
    fclose(fp);
    return 0;
}
