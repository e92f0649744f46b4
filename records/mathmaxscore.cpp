/*
 * Finds the highest mathematics score among five students by passing a subject index to max_score,
 * and prints it.
 */
#include <stdio.h>

struct student {
    int no;
    char name[20];
    int score[5];   /* 国語, 数学, 理科, 社会, 英語 */
};

int max_score(struct student *s, int subject, int n)
{
    int max;
    int i;

    // Starting from the first student requires n to be at least 1 and lets the loop begin at 1.
    max = s[0].score[subject];
    for (i = 1; i < n; i++) {
        if (s[i].score[subject] > max) {
            max = s[i].score[subject];
        }
    }
    return max;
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

    // Index 1 is mathematics; the scores 82, 66, 45, 88 and 61 give 88.
    printf("数学の最高点数は%d点です。\n", max_score(s, 1, 5));
    return 0;
}
