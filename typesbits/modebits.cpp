/*
 * Sets one flag bit and clears another, printing 0x6, 0x7 and 0x5.
 */
#include <stdio.h>

int main()
{
    unsigned char mode = 0x06;

    printf("mode = %#x\n", mode);
    mode = mode | 0x01;    /* bit 0 on */
    printf("mode = %#x\n", mode);
    mode = mode & ~0x02;   /* bit 1 off */
    printf("mode = %#x\n", mode);
    return 0;
}
