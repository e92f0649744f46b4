A = "辺a ＞ "
B = "辺b ＞ "


def sides(a, b, c):
    return case(name="%s and %s give %s" % (a, b, c), stdin="%s\n%s\n" % (a, b),
                stdout=A + B + "辺c = %s\n" % c)


CASES = [sides(a, b, c) for a, b, c in [
    ("3", "4", "5.000000"),
    ("1", "1", "1.414214"),
    ("-3", "4", "5.000000"),  # the squares are positive
    ("0", "0", "0.000000"),
    ("0.3", "0.4", "0.500000"),
]] + [
    case(name="both sides on one line", stdin="5 12\n", stdout=A + B + "辺c = 13.000000\n"),
    case(name="a word is dropped and the same side asked for again",
         stdin="three\n3\nfour\n4\n", stdout=A + A + B + B + "辺c = 5.000000\n"),
    case(name="end of input before side b: b holds 0", stdin="3\n", stdout=A + B + "辺c = 3.000000\n"),
    # once the input has ended, no side is asked for again
    case(name="no input at all", stdin="", stdout=A + "辺c = 0.000000\n"),
    case(name="side a and the end of input without a line end", stdin="3",
         stdout=A + "辺c = 3.000000\n"),
    case(name="a word and the end of input", stdin="4\nfour", stdout=A + B + "辺c = 4.000000\n"),
    case(name="a square beyond the double range gives an infinite side",
         stdin="1e200\n1e200\n", stdout=A + B + "辺c = +INF\n"),
]
