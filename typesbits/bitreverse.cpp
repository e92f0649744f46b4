/*
 * Reads one hexadecimal number, then prints its 32 bits and those of its mirror image.
 */
#include <stdio.h>

void print_binary(unsigned value)
{
    int i;

    printf("%#x ---> ", value);
    for (i = 31; i >= 0; i--) {
        putchar(((value >> i) & 1) ? '1' : '0');
    }
    putchar('\n');
}

unsigned reverse_bits(unsigned value)
{
    // The mask walks down from bit 31 while i climbs from 0, so source bit 31 - i lands in bit i:
    // 0x1 becomes 0x80000000.
    unsigned mask = 1u << 31;
    unsigned result = 0;
    int i;

    for (i = 0; i < 32; i++) {
        if (value & mask) {
            result = result | (1u << i);
        }
        mask = mask >> 1;
    }
    return result;
}

int main()
{
    unsigned value = 0;

    printf("0 ～ %#x の16進数を入力してください。＞ ", 0xffffffff);
    while (scanf("%x", &value) == 0) {   /* not a number: drop the line, ask again */
        scanf("%*[^\n]");
        if (!feof(stdin)) {   /* no prompt once the input has ended */
            printf("0 ～ %#x の16進数を入力してください。＞ ", 0xffffffff);
        }
    }

    print_binary(value);
    print_binary(reverse_bits(value));
    return 0;
}
