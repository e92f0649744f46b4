CASES = [
    case(name="table without widths, %f sum, hexadecimal sum",
         stdout="C言語 授業時数:180\n"
                "情報処理演習 授業時数:80\n"
                "データベース 授業時数:40\n"
                "\n"
                "0.100000 + 0.200000 = 0.300000\n"
                "10 + b = 1b\n"),
]
