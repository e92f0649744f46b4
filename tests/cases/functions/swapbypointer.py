CASES = [
    case(name="10 and 20 change places through their addresses",
         stdout="入れ替え前 x = 10 y = 20\n入れ替え後 x = 20 y = 10\n"),
]
