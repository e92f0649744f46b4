/*
 * Converts three words to upper case in place, printing each before and after.
 */
#include <stdio.h>
#include <ctype.h>

// s must point to writable, terminated text.
void to_upper_string(char *s)
{
    while (*s != 0) {
        *s = toupper(*s);
        s++;
    }
}

int main()
{
    char fruit[3][10] = { "persimmon", "apple", "chestnut" };
    int i;

    for (i = 0; i < 3; i++) {
        printf("%s => ", fruit[i]);
        to_upper_string(fruit[i]);
        printf("%s\n", fruit[i]);
    }
    return 0;
}
