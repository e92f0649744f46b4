/* The baseline for start-up: a C hello-world on the host's own C library. */
#include <stdio.h>

int main(void)
{
    printf("Hello, world\n");
    return 0;
}
