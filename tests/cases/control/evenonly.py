P = "整数値を入力してください。＞ "
EVEN = "入力値は偶数です。\n"

CASES = [case(name="value %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("0", EVEN),
    ("-2", EVEN),
    ("-1", ""),
    ("1", ""),
    ("-2147483648", EVEN),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="two\n2\n", stdout=P + P + EVEN),
    case(name="end of input reads as 0", stdin="", stdout=P + EVEN),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + EVEN),
]
