CASES = [
    case(name="(10, 20, 30) becomes (30, 10, 20) after two swaps",
         stdout="入れ替え前 x = 10 y = 20 z = 30\n入れ替え後 x = 30 y = 10 z = 20\n"),
]
