/*
 * Reads an employee number, looks it up by linear search and prints the matching record, or a
 * message when there is none. The search returns a copy of the structure with number 0 as the mark
 * for not found, so main tests that member before printing, and 0 cannot serve as a real employee
 * number.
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

/* the record numbered key, or one whose number is 0 when there is none */
struct employee search_employee(struct employee *e, int key, int n)
{
    struct employee result;
    int i;
    struct employee *p;

    i = 0;
    p = e;
    // p and i advance together: p reaches the record, while i tells afterwards whether the loop
    // ran out.
    while (i < n) {
        if (key == p->no) {
            result = *p;
            break;
        }
        p++;
        i++;
    }
    // A match breaks out with i below n, so i == n means none was found. Only the number is set
    // then, so callers must check it before reading the rest.
    if (i == n) {
        result.no = 0;
    }
    return result;
}

int main()
{
    struct employee e[5] = {
        {127, "吉岡正之", "課長", 21, 366780, 10000, 15000, 12000},
        {204, "中島さえ", "主任", 15, 283640, 10000, 0, 6000},
        {255, "宮下浩太", "", 12, 264200, 0, 0, 0},
        {272, "横山千代美", "", 10, 228760, 0, 0, 6000},
        {304, "坂口薫", "", 5, 217700, 0, 10000, 12000},
    };
    // If the input ends before a number is read, key stays 0, matches no record here and leads to
    // the not-found message.
    int key = 0;
    struct employee found;

    printf("探索する社員番号を入力してください。＞ ");
    while (scanf("%d", &key) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("探索する社員番号を入力してください。＞ ");
        }
    }

    found = search_employee(e, key, 5);
    if (found.no != 0) {
        printf("番号 氏名　　　　 役職　 勤続 基本給 住宅　家族　資格\n");
        printf("%4d %-12s %-6s %4d %6d %5d %5d %5d\n", found.no, found.name, found.post,
               found.years, found.basic, found.housing, found.family, found.qualification);
    } else {
        printf("該当する番号はありません。\n");
    }
    return 0;
}
