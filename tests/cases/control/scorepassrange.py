P = "点数を入力してください。＞ "
PASS = "合格です。\n"

CASES = [case(name="score %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("60", PASS),
    ("100", PASS),
    ("59", ""),
    ("101", ""),
    ("-60", ""),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="good\n100\n", stdout=P + P + PASS),
    case(name="end of input at the prompt", stdin="", stdout=P),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P),
]
