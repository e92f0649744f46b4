/*
 * Inserts an employee record into an array sorted by number, then prints the result as a table.
 * main supplies four records plus a blank fifth slot, and insert_employee makes room by shifting
 * larger numbers up.
 */
#include <stdio.h>

struct employee {
    int no;
    char name[20];
    char post[20];
    int years;
    int basic;
    int housing;
    int family;
    int qualification;
};

/* e holds n records in number order and has room for one more */
void insert_employee(struct employee *e, struct employee x, int n)
{
    int i;

    i = n - 1;
    // Working down from the end, each record is copied up before its own slot is overwritten.
    while (i >= 0) {
        // For 255, records 304 and 272 move up, then 204 stops the scan and x lands in slot 2. An
        // equal number stops it too, so x goes after its equals.
        if (e[i].no <= x.no) {
            e[i + 1] = x;
            return;
        }
        e[i + 1] = e[i];
        // The first record was larger as well, so x takes its place.
        if (i == 0) {
            e[0] = x;
        }
        i--;
    }
}

int main()
{
    struct employee e[5] = {
        {127, "吉岡正之", "課長", 21, 366780, 10000, 15000, 12000},
        {204, "中島さえ", "主任", 15, 283640, 10000, 0, 6000},
        {272, "横山千代美", "", 10, 228760, 0, 0, 6000},
        {304, "坂口薫", "", 5, 217700, 0, 10000, 12000},
        {0, "", "", 0, 0, 0, 0, 0},
    };
    struct employee x = {255, "宮下浩太", "", 12, 264200, 0, 0, 0};
    int i;

    insert_employee(e, x, 4);

    printf("番号 氏名　　　　 役職　 勤続 基本給 住宅　家族　資格\n");
    for (i = 0; i <= 4; i++) {
        printf("%4d %-12s %-6s %4d %6d %5d %5d %5d\n", e[i].no, e[i].name, e[i].post,
               e[i].years, e[i].basic, e[i].housing, e[i].family, e[i].qualification);
    }
    return 0;
}
