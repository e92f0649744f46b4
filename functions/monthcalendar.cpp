/*
 * Reads a year and a month and prints that month as a calendar with Sunday first. print_calendar
 * gets the column of the 1st from day_of_week and the number of days from last_day_of_month, which
 * asks is_leap_year about February.
 */
#include <stdio.h>

int is_leap_year(int year)
{
    int result = 0;

    if (year % 4 == 0) {
        if (year % 100 != 0) {
            result = 1;
        } else if (year % 400 == 0) {
            result = 1;
        }
    }
    return result;
}

/* Zeller's congruence counted from Sunday (0) to Saturday (6) */
int day_of_week(int year, int month, int day)
{
    int y = year;
    int m = month;
    int s;

    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month == 1) {
        y = year - 1;
        m = 13;
    } else if (month == 2) {
        y = year - 1;
        m = 14;
    }
    // 1 February 2024 has y = 2023 and m = 14: 2528 - 20 + 5 + 38 + 1 = 2552, and 2552 % 7 = 4, a
    // Thursday.
    s = (5 * y) / 4 - y / 100 + y / 400 + (26 * m + 16) / 10 + day;
    return s % 7;
}

int last_day_of_month(int year, int month)
{
    int days_in_month[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

    if (month == 2) {
        return is_leap_year(year) + days_in_month[1];
    } else if (month >= 1 && month <= 12) {
        return days_in_month[month - 1];
    }
    // A month outside 1 to 12 has 0 days, so print_calendar prints no day for it.
    return 0;
}

void print_calendar(int year, int month)
{
    int first, last;
    int i, d;

    first = day_of_week(year, month, 1);
    last = last_day_of_month(year, month);

    printf("  ** %d年%d月 **\n", year, month);
    printf(" 日 月 火 水 木 金 土\n");
    printf("---------------------\n");
    for (i = 1; i <= first; i++) {
        printf("   ");
    }
    for (d = 1; d <= last; d++) {
        printf(" %2d", d);
        // The sum is a multiple of 7 on Saturdays: with first = 4 the first row ends after day 3.
        if ((first + d) % 7 == 0) {
            putchar('\n');
        }
    }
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

    print_calendar(year, month);
    return 0;
}
