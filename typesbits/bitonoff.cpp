#include <stdio.h>

/* a position outside 0 to 31 names no bit of the value: it comes back unchanged */
unsigned bit_on(unsigned value, int pos)
{
    if (pos < 0 || pos > 31) {
        return value;
    }
    return value | (1u << pos);
}

unsigned bit_off(unsigned value, int pos)
{
    if (pos < 0 || pos > 31) {
        return value;
    }
    return value & ~(1u << pos);
}

int main()
{
    int pos = 0;

    printf("ビット位置(0 ～ %d）＞ ", 31);
    while (scanf("%d", &pos) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("ビット位置(0 ～ %d）＞ ", 31);
        }
    }

    printf("ビットON  = %#x\n", bit_on(0, pos));
    printf("ビットOFF = %#x\n", bit_off(0xffffffff, pos));
    return 0;
}
