/*
 * Prints a fixed timetable for one day, with tabs to line up the columns.
 */
#include <stdio.h>

int main()
{
    printf("10月11日(火)\n");
    printf("1講目\tデータベース\t高木\n");
    printf("2講目\tCAD\t\t野口\n");
    printf("3講目\tプログラム実習\t今井\n\n");
    printf("休み時間に\\120のジュースを買った。\n");
    printf("放課後は\"C言語\"の勉強だ。\n");
    printf("時間ですよ！\a\n");
    return 0;
}
