/*
 * Prints course names with their hours, then a decimal and a hexadecimal sum.
 */
#include <stdio.h>

int main()
{
    char course1[] = "C言語";
    char course2[] = "情報処理演習";
    char course3[] = "データベース";
    int hours[3] = {180, 80, 40};

    printf("%s 授業時数:%d\n", course1, hours[0]);
    printf("%s 授業時数:%d\n", course2, hours[1]);
    printf("%s 授業時数:%d\n", course3, hours[2]);
    printf("\n%f + %f = %f\n", 0.1, 0.2, 0.1 + 0.2);
    // Prints 10 + b = 1b, without prefixes.
    printf("%x + %x = %x\n", 16, 11, 16 + 11);
    return 0;
}
