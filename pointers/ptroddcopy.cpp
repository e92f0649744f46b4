/*
 * Copies the odd numbers of one array into another through a pointer and prints both arrays.
 */
#include <stdio.h>

int main()
{
    int array1[10] = {10, 15, 22, 45, 9, 66, 71, 4, 37, 82};
    int array2[10];
    int *p = array2;
    // Both the number copied and the next free slot; 15, 45, 9, 71 and 37 bring it to 5, where the
    // second print stops.
    int count = 0;
    int i;

    for (i = 0; i < 10; i++) {
        if (array1[i] % 2 == 1) {
            *(p + count) = array1[i];
            count++;
        }
    }
    printf("配列1 = ");
    for (i = 0; i < 10; i++) {
        printf("%d ", array1[i]);
    }
    printf("\n配列2 = ");
    for (i = 0; i < count; i++) {
        printf("%d ", *(p + i));
    }
    return 0;
}
