/*
 * Prints the same three names character by character from a two-dimensional array and from an
 * array of pointers, with identical indexing.
 */
#include <stdio.h>

int main()
{
    // Sixteen columns just fit the longest name, 15 characters plus the null.
    char str[3][16] = {"red", "orange", "greenish yellow"};
    const char *ptr[3] = {"red", "orange", "greenish yellow"};
    int i, j;

    for (i = 0; i < 3; i++) {
        printf("[");
        for (j = 0; str[i][j] != '\0'; j++) {
            printf("%c", str[i][j]);
        }
        printf("] ");
    }
    printf("\n");
    for (i = 0; i < 3; i++) {
        printf("[");
        // ptr[i] is loaded as a pointer and then indexed, whereas str[i][j] is located from the
        // fixed row size.
        for (j = 0; ptr[i][j] != '\0'; j++) {
            printf("%c", ptr[i][j]);
        }
        printf("] ");
    }
    return 0;
}
