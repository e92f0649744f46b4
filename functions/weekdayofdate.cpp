/*
 * Reads a year, a month and a day and prints the day of the week. day_of_week returns an index
 * into weekday_names, so that table has to start with Sunday.
 */
#include <stdio.h>

/* Zeller's congruence counted from Sunday (0) to Saturday (6) */
int day_of_week(int year, int month, int day)
{
    int y = year;
    int m = month;
    int s;

    // January and February count as months 13 and 14 of the year before.
    if (month == 1) {
        y = year - 1;
        m = 13;
    } else if (month == 2) {
        y = year - 1;
        m = 14;
    }
    // 1 January 2024 has y = 2023 and m = 13: 2528 - 20 + 5 + 35 + 1 = 2549, and 2549 % 7 = 1, a
    // Monday.
    s = (5 * y) / 4 - y / 100 + y / 400 + (26 * m + 16) / 10 + day;
    return s % 7;
}

int main()
{
    const char *weekday_names[7] = { "日", "月", "火", "水", "木", "金", "土" };
    int year = 0;
    int month = 0;
    int day = 0;
    int w;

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
    if (!feof(stdin)) {
        printf("日を入力してください。＞ ");
    }
    while (scanf("%d", &day) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("日を入力してください。＞ ");
        }
    }

    w = day_of_week(year, month, day);
    // A negative sum leaves a negative remainder, which must not index weekday_names.
    if (w >= 0 && w <= 6) {
        printf("%d年%d月%d日は%s曜日です。\n", year, month, day, weekday_names[w]);
    }
    return 0;
}
