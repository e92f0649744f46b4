/*
 * Prints the total score of each of five students, computed by student_total and kept in an array.
 */
#include <stdio.h>

struct student {
    int no;
    char name[20];
    int score[5];   /* 国語, 数学, 理科, 社会, 英語 */
};

// Receives a copy of the whole structure, score array included, so the caller's record cannot be
// altered through s.
int student_total(struct student s)
{
    int sum = 0;
    int j;

    for (j = 0; j < 5; j++) {
        sum += s.score[j];
    }
    return sum;
}

int main()
{
    struct student s[5] = {
        {1, "大野義男", {76, 82, 87, 93, 88}},
        {2, "早川奈緒", {54, 66, 71, 64, 76}},
        {3, "村井健二", {93, 45, 63, 97, 96}},
        {4, "河合沙織", {81, 88, 72, 84, 78}},
        {5, "浜田ミキ", {58, 61, 77, 56, 88}},
    };
    int total[5];
    int i;

    for (i = 0; i < 5; i++) {
        // The first student gives 76 + 82 + 87 + 93 + 88 = 426.
        total[i] = student_total(s[i]);
        printf("%sの合計点は%d\n", s[i].name, total[i]);
    }
    return 0;
}
