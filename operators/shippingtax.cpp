#include <stdio.h>

int main()
{
    int price1 = 600;
    int price2 = 800;
    int price3 = 700;
    int shipping = 500;
    int total;
    int total_shipping;
    int total_tax;

    total = price1 + price2 + price3;
    printf("合計金額 = %d円\n", total);

    total_shipping = total + shipping;
    printf("送料込み金額 = %d円\n", total_shipping);

    /* the product is taken in extended precision before it is truncated */
    total_tax = (int)((long double)total_shipping * 1.05);
    printf("税込み金額 = %d円\n", total_tax);
    return 0;
}
