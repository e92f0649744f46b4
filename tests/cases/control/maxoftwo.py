HEAD = "整数値を2個入力してください。\n"
P = "＞ "

def line(a, b, m):
    return "%dと%dのうち大きいほうは%dです。\n" % (a, b, m)

CASES = [case(name="%d and %d" % (a, b), stdin="%d\n%d\n" % (a, b), stdout=HEAD + P + P + line(a, b, m))
         for a, b, m in [
    (5, 5, 5),
    (-3, -8, -3),
    (-8, -3, -3),                  # printed in the order typed
    (2, 9, 9),
    (-2147483648, 2147483647, 2147483647),
]] + [
    case(name="both on one line", stdin="4 6\n", stdout=HEAD + P + P + line(4, 6, 6)),
    case(name="letters at each prompt are dropped and asked again", stdin="a\n1\nb\n2\n",
         stdout=HEAD + P + P + P + P + line(1, 2, 2)),
    # once the input has ended no prompt comes; a value not read stays 0
    case(name="end of input at the second value", stdin="-1\n", stdout=HEAD + P + P + line(-1, 0, 0)),
    case(name="a first value that ends the input", stdin="-1", stdout=HEAD + P + line(-1, 0, 0)),
    case(name="end of input at the first value", stdin="", stdout=HEAD + P + line(0, 0, 0)),
    case(name="a last line that is no number is not asked again", stdin="-1\nb",
         stdout=HEAD + P + P + line(-1, 0, 0)),
]
