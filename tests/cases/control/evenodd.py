P = "整数値を入力してください。＞ "
EVEN = "入力値は偶数です。\n"
ODD = "入力値は奇数です。\n"

CASES = [case(name="value %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("0", EVEN),
    ("-4", EVEN),
    ("-3", ODD),                   # remainder -1 is not 0
    ("7", ODD),
    ("-2147483648", EVEN),
    ("2147483647", ODD),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="seven\n7\n", stdout=P + P + ODD),
    case(name="end of input reads as 0", stdin="", stdout=P + EVEN),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + EVEN),
]
