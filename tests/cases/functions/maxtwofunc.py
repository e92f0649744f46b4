HEAD = "値を2つ入力してください。\n"
P = "＞ "

def line(m):
    return "大きいほうの値は%dです。\n" % m

CASES = [case(name="%d and %d" % (a, b), stdin="%d\n%d\n" % (a, b), stdout=HEAD + P + P + line(m))
         for a, b, m in [
    (3, 3, 3),
    (-5, -2, -2),
    (7, -7, 7),
    (1, 2, 2),
    (-2147483648, 2147483647, 2147483647),
    (2147483647, -2147483648, 2147483647),
]] + [
    case(name="both on one line", stdin="10 20\n", stdout=HEAD + P + P + line(20)),
    case(name="words at each prompt are dropped and asked again", stdin="x\n4\ny z\n9\n",
         stdout=HEAD + P * 4 + line(9)),
    case(name="end of input at the second value: it stays 0", stdin="-3\n", stdout=HEAD + P + P + line(0)),
    # once the input has ended, no value is asked for again
    case(name="no input at all", stdin="", stdout=HEAD + P + line(0)),
    case(name="end of input right after the first value", stdin="-3", stdout=HEAD + P + line(0)),
    case(name="a word and then the end of input", stdin="x", stdout=HEAD + P + line(0)),
]
