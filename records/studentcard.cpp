/*
 * Prints one student's number, name and five subject scores from a structure that holds an array.
 */
#include <stdio.h>

struct student {
    int no;
    char name[20];
    int score[5];   /* 国語, 数学, 理科, 社会, 英語 */
};

int main()
{
    struct student s = {1, "大野義男", {76, 82, 87, 93, 88}};

    printf("番号 = %d\n", s.no);
    printf("氏名 = %s\n", s.name);
    // The labels must follow the order of the score array, since the index alone ties a score to
    // its subject.
    printf("国語の点数 = %d\n", s.score[0]);
    printf("数学の点数 = %d\n", s.score[1]);
    printf("理科の点数 = %d\n", s.score[2]);
    printf("社会の点数 = %d\n", s.score[3]);
    printf("英語の点数 = %d\n", s.score[4]);
    return 0;
}
