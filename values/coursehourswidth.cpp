/*
 * Prints the course table and two sums in fixed-width columns.
 */
#include <stdio.h>

int main()
{
    char course1[] = "C言語";          /* 5 bytes: 7 blanks fill its field of 12 */
    char course2[] = "情報処理演習";
    char course3[] = "データベース";
    int hours[3] = {180, 80, 40};

    printf("%-12s 授業時数:%3d\n", course1, hours[0]);
    printf("%-12s 授業時数:%3d\n", course2, hours[1]);
    printf("%-12s 授業時数:%3d\n", course3, hours[2]);
    printf("\n%4.2f + %4.1f = %.2f\n", 0.12, 0.2, 0.12 + 0.2);
    // The width of 4 includes the 0x, so 11 prints as " 0xb".
    printf("%#4x + %#4x = %#4x\n", 16, 11, 16 + 11);
    return 0;
}
