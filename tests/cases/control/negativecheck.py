P = "整数値を入力してください。＞ "
NEG = "負の値を入力しました。\n"

CASES = [case(name="value %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("-1", NEG),
    ("0", ""),
    ("1", ""),
    ("-2147483648", NEG),
    ("4294967295", NEG),           # low 32 bits: -1
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="minus\n-5\n", stdout=P + P + NEG),
    case(name="end of input at the prompt", stdin="", stdout=P),
    case(name="a word that ends the input is not asked again", stdin="-x", stdout=P),
]
