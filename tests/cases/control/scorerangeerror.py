P = "点数を入力してください。＞ "
ERR = "入力エラーです。\n"

CASES = [case(name="score %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("-1", ERR),
    ("101", ERR),
    ("0", ""),
    ("100", ""),
    ("2147483648", ERR),           # wraps to -2147483648
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="none\n200\n", stdout=P + P + ERR),
    case(name="end of input reads as 0", stdin="", stdout=P),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P),
]
