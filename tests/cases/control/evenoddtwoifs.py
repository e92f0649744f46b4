P = "整数値を入力してください。＞ "
EVEN = "入力値は偶数です。\n"
ODD = "入力値は奇数です。\n"

CASES = [case(name="value %s gives one line" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("0", EVEN),
    ("-3", ODD),
    ("8", EVEN),
    ("7", ODD),
    ("-2147483647", ODD),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="x1\n-4\n", stdout=P + P + EVEN),
    case(name="end of input reads as 0", stdin="", stdout=P + EVEN),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + EVEN),
]
