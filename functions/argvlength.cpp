/*
 * Prints each command-line argument after the program name with its length.
 */
#include <stdio.h>
#include <string.h>

int main(int argc, char *argv[])
{
    int i;

    for (i = 1; i < argc; i++) {
        printf("argv[%d] = %s : %d文字\n", i, argv[i], strlen(argv[i]));
    }
    return 0;
}
