HEAD = "整数値を3個入力してください。\n"
P = "＞ "

def run(a, b, c, m):
    return case(name="%d, %d, %d" % (a, b, c), stdin="%d\n%d\n%d\n" % (a, b, c),
                stdout=HEAD + P * 3 + "いちばん大きな値は%dです。\n" % m)

CASES = [run(*row) for row in [
    (4, 4, 4, 4),
    (3, 5, 5, 5),
    (5, 3, 5, 5),
    (-1, -2, -3, -1),
    (1, 2, 9, 9),
    (2, 9, 1, 9),
    (-2147483648, -2147483648, -2147483647, -2147483647),
]] + [
    case(name="letters are dropped and the same prompt comes again", stdin="1\nx\n7\n3\n",
         stdout=HEAD + P * 4 + "いちばん大きな値は7です。\n"),
    case(name="end of input after two values", stdin="-5\n-6\n", stdout=HEAD + P * 3 + "いちばん大きな値は0です。\n"),
    # once the input has ended no prompt comes; a value not read stays 0
    case(name="a second value that ends the input", stdin="-5\n-6", stdout=HEAD + P * 2 + "いちばん大きな値は0です。\n"),
    case(name="a last line that is no number is not asked again", stdin="-5\nx",
         stdout=HEAD + P * 2 + "いちばん大きな値は0です。\n"),
]
