ASK = "整数値を2個入力してください。\na ＞ b ＞ "
FORMS = ["a >  b", "a >= b", "a <  b", "a <= b", "a == b", "a != b"]


def out(results, asks=ASK):
    return asks + "".join("%s の演算結果は %d です。\n" % (f, r) for f, r in zip(FORMS, results))


CASES = [case(name="%s and %s" % (a, b), stdin="%s\n%s\n" % (a, b), stdout=out(r)) for a, b, r in [
    ("3", "5", [0, 0, 1, 1, 0, 1]),
    ("5", "5", [0, 1, 0, 1, 1, 0]),
    ("5", "3", [1, 1, 0, 0, 0, 1]),
    ("-1", "1", [0, 0, 1, 1, 0, 1]),   # signed comparison
    ("-2147483648", "2147483647", [0, 0, 1, 1, 0, 1]),
    ("2147483648", "-2147483648", [0, 1, 0, 1, 1, 0]),   # 2147483648 keeps its low 32 bits
]] + [
    case(name="words are dropped and each prompt comes again", stdin="x\n1\n\ny\n2\n",
         stdout=out([0, 0, 1, 1, 0, 1], asks="整数値を2個入力してください。\na ＞ a ＞ b ＞ b ＞ ")),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="end of input at once: 0 and 0", stdin="",
         stdout=out([0, 1, 0, 1, 1, 0], asks="整数値を2個入力してください。\na ＞ ")),
    case(name="end of input after a", stdin="-4\n", stdout=out([0, 0, 1, 1, 0, 1])),
    case(name="an a that ends the input: no prompt for b", stdin="-4",
         stdout=out([0, 0, 1, 1, 0, 1], asks="整数値を2個入力してください。\na ＞ ")),
    case(name="a last line that is no number is not asked again", stdin="-4\nb",
         stdout=out([0, 0, 1, 1, 0, 1])),
]
