/*
 * Prints the truth tables of &&, || and ! for operands 0 and 1; a true result prints as 1 and a
 * false one as 0.
 */
#include <stdio.h>

int main()
{
    // a serves as false and b as true in the whole table, so the rows depend on these two values.
    int a = 0;
    int b = 1;

    printf("%d && %d の演算結果は %d です。\n", a, a, a && a);
    printf("%d && %d の演算結果は %d です。\n", a, b, a && b);
    printf("%d && %d の演算結果は %d です。\n", b, a, b && a);
    printf("%d && %d の演算結果は %d です。\n", b, b, b && b);
    printf("%d || %d の演算結果は %d です。\n", a, a, a || a);
    printf("%d || %d の演算結果は %d です。\n", a, b, a || b);
    printf("%d || %d の演算結果は %d です。\n", b, a, b || a);
    printf("%d || %d の演算結果は %d です。\n", b, b, b || b);
    printf("!%d の演算結果は %d です。\n", a, !a);
    printf("!%d の演算結果は %d です。\n", b, !b);
    return 0;
}
