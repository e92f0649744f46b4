P = "点数を入力してください。＞ "
PASS = "合格です。\n"

CASES = [case(name="score %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("60", PASS),
    ("59", ""),
    ("-1", ""),
    ("150", PASS),                 # no upper bound
    ("4294967356", PASS),          # stored as its low 32 bits: 60
    ("2147483648", ""),            # wraps to -2147483648
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="abc\n60\n", stdout=P + P + PASS),
    case(name="a Shift_JIS line is dropped too", stdin="あ６０\n59\n", stdout=P + P),
    case(name="end of input at the prompt", stdin="", stdout=P),
    case(name="a bad last line is not asked again", stdin="x", stdout=P),
    case(name="end of input after a bad line", stdin="x\n", stdout=P + P),
]
