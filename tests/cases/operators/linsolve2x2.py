ASK = "a ＞ b ＞ c ＞ d ＞ e ＞ f ＞ "


def out(x, y, asks=ASK):
    return asks + "x = %s\ny = %s\n" % (x, y)


CASES = [case(name="a..f = %s" % s, stdin=s.replace(" ", "\n") + "\n", stdout=out(x, y)) for s, x, y in [
    ("2 3 8 1 2 5", "1.000000", "2.000000"),
    ("3 2 1 1 3 2", "-0.142857", "0.714286"),
    ("-1 1 1 1 1 3", "1.000000", "2.000000"),
    ("65536 1 0 0 65537 1", "-0.000015", "1.000000"),   # the determinant wraps to 65536
    ("1 0 3 2 4 7", "3.000000", "0.250000"),             # b = 0: y from the second equation
    ("1 2 3 2 4 7", "-INF", "+INF"),                     # no solution: determinant 0
]] + [
    case(name="determinant 0 with numerator 0: NaN", stdin="1 2 3 2 4 6\n",
         stdout_regex=r"a ＞ b ＞ c ＞ d ＞ e ＞ f ＞ x = [+-]NAN\ny = [+-]NAN\n"),
    case(name="words are dropped and each prompt comes again", stdin="two\n2\n3\nc\n8\n1\nx y\n2\n5\n",
         stdout=out("1.000000", "2.000000", asks="a ＞ a ＞ b ＞ c ＞ c ＞ d ＞ e ＞ e ＞ f ＞ ")),
    # once the input has ended no prompt comes; a coefficient not read stays 0
    case(name="end of input after e: f is 0", stdin="1 0 3 0 1\n", stdout=out("3.000000", "0.000000")),
    case(name="an e that ends the input: no prompt for f", stdin="1 0 3 0 1",
         stdout=out("3.000000", "0.000000", asks="a ＞ b ＞ c ＞ d ＞ e ＞ ")),
    case(name="a last line of letters at c is not asked again", stdin="1\n0\nxyz",
         stdout_regex=r"a ＞ b ＞ c ＞ x = [+-]NAN\ny = [+-]NAN\n"),
    case(name="end of input at once: no crash", stdin="",
         stdout_regex=r"a ＞ x = [+-]NAN\ny = [+-]NAN\n"),
]
