HEAD = "数当てゲームです。\n"
ASK = "1～10の整数値を入力してください。＞ "

CASES = [
    case(name="5 at the first try", stdin="5\n", stdout=HEAD + ASK + "1回目で当たりです。\n"),
    case(name="5 at the fifth try", stdin="1\n2\n3\n4\n5\n", stdout=HEAD + ASK * 5 + "5回目で当たりです。\n"),
    case(name="five misses, numbers outside 1 to 10 included; no sixth try",
         stdin="0\n11\n-5\n4\n6\n5\n",
         stdout=HEAD + ASK * 5 + "残念でした。当たりは5です。\n"),
    case(name="4294967301 is 5 in its low 32 bits", stdin="4294967301\n",
         stdout=HEAD + ASK + "1回目で当たりです。\n"),
    case(name="end of input before a hit ends the game without a result",
         stdin="1\n2\n", stdout=HEAD + ASK * 3),
    case(name="no input at all", stdin="", stdout=HEAD + ASK),
    case(name="a word that is not a number does not use up a try",
         stdin="five\n1\n2\n3\n4\n5\n", stdout=HEAD + ASK * 6 + "5回目で当たりです。\n"),
    # once the input has ended no prompt comes; the game ends without a result
    case(name="a miss that ends the input", stdin="1\n2", stdout=HEAD + ASK * 2),
    case(name="a last line that is not a number", stdin="1\nfive", stdout=HEAD + ASK * 2),
    case(name="a hit that ends the input still counts", stdin="1\n5", stdout=HEAD + ASK * 2 + "2回目で当たりです。\n"),
]
