/*
 * Reads two numeric codes and picks a headcount message from nested branches, the first code
 * choosing the group and the second the number within it. Both codes are read before either is
 * checked.
 */
#include <stdio.h>

int main()
{
    int sex = 0;
    int education = 0;

    printf("性別を入力してください。（1：男　2：女）＞ ");
    // The end of input gives EOF, not 0, so it also leaves the loop; the variable then keeps its 0
    // and falls into an error branch below.
    while (scanf("%d", &sex) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("性別を入力してください。（1：男　2：女）＞ ");
        }
    }
    if (!feof(stdin)) {
        printf("学歴を入力してください。（1：高卒　2：専門卒　3：大卒以上）＞ ");
    }
    while (scanf("%d", &education) == 0) {
        scanf("%*[^\n]");
        if (!feof(stdin)) {
            printf("学歴を入力してください。（1：高卒　2：専門卒　3：大卒以上）＞ ");
        }
    }

    if (sex == 1) {
        if (education == 1) {
            printf("採用人数は1人です。\n");
        } else if (education == 2) {
            printf("採用人数は3人です。\n");
        } else if (education == 3) {
            printf("採用人数は5人です。\n");
        } else {
            printf("学歴の入力エラーです。\n");
        }
    } else if (sex == 2) {
        if (education == 1) {
            printf("採用人数は1人です。\n");
        } else if (education == 2) {
            printf("採用人数は1人です。\n");
        } else if (education == 3) {
            printf("採用人数は2人です。\n");
        } else {
            printf("学歴の入力エラーです。\n");
        }
    } else {
        // An invalid first code is the only error reported, whatever the second code was.
        printf("性別の入力エラーです。\n");
    }

    return 0;
}
