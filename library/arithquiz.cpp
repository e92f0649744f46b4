#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main()
{
    int num1, num2, temp, op;
    int answer = 0;
    int input = 0;
    int ret;

    srand(time(NULL));
    num1 = rand() % 100 + 1;
    num2 = rand() % 100 + 1;
    if (num2 > num1) {
        temp = num1;
        num1 = num2;
        num2 = temp;
    }
    op = rand() % 3;

    do {
        switch (op) {
        case 0:
            answer = num1 + num2;
            printf("%d + %d の結果は？ ＞ ", num1, num2);
            break;
        case 1:
            answer = num1 - num2;
            printf("%d - %d の結果は？ ＞ ", num1, num2);
            break;
        case 2:
            answer = num1 % num2;
            printf("%d %% %d の結果は？ ＞ ", num1, num2);
            break;
        }
        ret = scanf("%d", &input);
        if (ret == 0) {
            scanf("%*[^\n]");   /* not a number: drop the line, ask again */
            if (feof(stdin)) {
                return 0;   /* the input has ended: no question again, nothing to judge */
            }
        }
    } while (ret == 0);
    if (ret == EOF) {
        return 0;   /* no answer came: nothing to judge */
    }

    if (input == answer) {
        printf("正解です。\n");
    } else {
        printf("不正解です。答えは%dです。\n", answer);
    }
    return 0;
}
