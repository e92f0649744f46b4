CASES = [
    case(name="three lines; 2600 times 1.05 truncates to 2730",
         stdout="合計金額 = 2100円\n送料込み金額 = 2600円\n税込み金額 = 2730円\n"),
    case(name="input is ignored", stdin="123\n", stdout="合計金額 = 2100円\n送料込み金額 = 2600円\n税込み金額 = 2730円\n"),
]
