/*
 * Builds a sentence by picking one phrase at random from each of four tables: who, when, where and
 * what.
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main()
{
    const char *who[5] = {"大西君", "丸山君", "高木君", "杉本君", "岩城君"};
    const char *when[5] = {"朝早く", "夏休み", "食事中", "放課後", "風呂あがり"};
    const char *where[5] = {"学校", "バイト先", "電車の中", "駅のホーム", "コンビニ"};
    const char *what[5] = {"宿題をした", "笑い転げた", "泣いた", "喧嘩をした", "走った"};
    int i1, i2, i3, i4;

    srand(time(NULL));
    // The remainder, 0 to 4, matches the five entries in each table, so the divisor and the table
    // sizes must change together.
    i1 = rand() % 5;
    i2 = rand() % 5;
    i3 = rand() % 5;
    i4 = rand() % 5;
    printf("%sが%s%sで%s\n", who[i1], when[i2], where[i3], what[i4]);
    return 0;
}
