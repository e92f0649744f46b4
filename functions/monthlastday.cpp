/*
 * Reads a year and a month and prints the number of the month's last day, or 0 for a month outside
 * 1 to 12.
 */
#include <stdio.h>

int is_leap_year(int year)
{
    int result = 0;

    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
    if (year % 4 == 0 && year % 100 != 0) {
        result = 1;
    } else if (year % 400 == 0) {
        result = 1;
    }
    return result;
}

int last_day_of_month(int year, int month)
{
    int days_in_month[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

    if (month == 2) {
        // The 0 or 1 from is_leap_year is added to 28, so February 2024 gives 29.
        return is_leap_year(year) + days_in_month[1];
    } else if (month >= 1 && month <= 12) {
        return days_in_month[month - 1];
    }
    return 0;
}

int main()
{
    int year = 0;
    int month = 0;

    printf("西暦を入力してください。＞ ");
    while (scanf("%d", &year) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("西暦を入力してください。＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("月を入力してください。＞ ");
    }
    while (scanf("%d", &month) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("月を入力してください。＞ ");
        }
    }

    printf("%d年%d月の最終日は%d日です。\n", year, month, last_day_of_month(year, month));
    return 0;
}
