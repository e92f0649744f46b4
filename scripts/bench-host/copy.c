/* The baseline for the character copies: the plain host loop. */
#include <stdio.h>

int main(int argc, char *argv[])
{
    FILE *in, *out;
    int c;

    if (argc < 3 || !(in = fopen(argv[1], "r")) || !(out = fopen(argv[2], "w"))) {
        return 1;
    }
    while ((c = fgetc(in)) != EOF) {
        fputc(c, out);
    }
    fclose(in);
    return fclose(out) != 0;
}
