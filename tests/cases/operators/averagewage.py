E = "早朝は何時間働きましたか。＞ "
D = "昼間は何時間働きましたか。＞ "
N = "深夜は何時間働きましたか。＞ "


def out(average, asks=E + D + N):
    return asks + "平均時給は%d円です。\n" % average


CASES = [case(name="hours %s" % hours, stdin=hours + "\n", stdout=out(average)) for hours, average in [
    ("2 5 1", 1050),
    ("3 4 0", 1028),    # 7200 / 7 truncated
    ("1 1 1", 1200),
    ("0 0 4", 1500),
    ("-2 -5 -1", 1050),
    ("-1 0 0", 1200),   # a divisor of -1
    ("0 0 0", 0),       # no hours: nothing to average
    ("3 0 -3", 0),      # hours that add up to 0
    ("536870907 0 -536870908", -2147483648),   # weighted sum -2147483648 over -1 hours wraps
    ("1000000 1000000 1000000", -231),         # the weighted sum wraps to -694967296
]] + [
    case(name="words are dropped and each prompt comes again", stdin="two\n2\nfive\n5\n\none\n1\n",
         stdout=out(1050, asks=E + E + D + D + N + N)),
    # once the input has ended no prompt comes; hours not read stay 0
    case(name="end of input at once", stdin="", stdout=out(0, asks=E)),
    case(name="end of input after the first answer", stdin="4\n", stdout=out(1200, asks=E + D)),
    case(name="a first answer that ends the input", stdin="4", stdout=out(1200, asks=E)),
    case(name="a last line that is no number is not asked again", stdin="4\n2\nnone",
         stdout=out(1100, asks=E + D + N)),
]
