/*
 * Prints the limits of the integer types from limits.h, then their sizes, which are literals and
 * do not follow the compiler.
 */
#include <stdio.h>
#include <limits.h>

int main()
{
    // CHAR_MIN shows whether plain char is signed: 0 if not, otherwise equal to SCHAR_MIN.
    printf("char           : %d ～ %d\n", CHAR_MIN, CHAR_MAX);
    printf("signed char    : %d ～ %d\n", SCHAR_MIN, SCHAR_MAX);
    printf("unsigned char  : 0 ～ %u\n", UCHAR_MAX);
    printf("short          : %hd ～ %hd\n", SHRT_MIN, SHRT_MAX);
    printf("unsigned short : 0 ～ %hu\n", USHRT_MAX);
    printf("int            : %d ～ %d\n", INT_MIN, INT_MAX);
    printf("unsigned       : 0 ～ %u\n", UINT_MAX);
    printf("long           : %ld ～ %ld\n", LONG_MIN, LONG_MAX);
    printf("unsigned long  : 0 ～ %lu\n\n", ULONG_MAX);

    /* sizes in bytes on this machine */
    printf("char  = %dバイト\n", 1);
    printf("short = %dバイト\n", 2);
    printf("int   = %dバイト\n", 4);
    printf("long  = %dバイト\n", 4);
    return 0;
}
