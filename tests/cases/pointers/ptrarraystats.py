CASES = [
    case(name="total, average with one decimal, maximum and minimum",
         stdout="合計値 = 361\n平均値 = 36.1\n最大値 = 82\n最小値 = 4\n"),
]
