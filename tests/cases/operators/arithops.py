ASK = "整数値を2個入力してください。\n＞ ＞ "
ZERO = "0 で割り算はできません。\n"


def out(s, d, p, q=None, r=None, asks=ASK):
    text = asks + "加算の結果 = %d\n減算の結果 = %d\n乗算の結果 = %d\n" % (s, d, p)
    if q is None:
        return text + ZERO
    return text + "除算の結果 = %d\n剰余算の結果 = %d\n" % (q, r)


CASES = [
    case(name="17 and 5", stdin="17\n5\n", stdout=out(22, 12, 85, 3, 2)),
    case(name="-17 and 5: truncation toward zero, remainder with the dividend's sign",
         stdin="-17\n5\n", stdout=out(-12, -22, -85, -3, -2)),
    case(name="17 and -5", stdin="17 -5\n", stdout=out(12, 22, -85, -3, 2)),
    case(name="a divisor of 0 prints the message in place of quotient and remainder",
         stdin="5\n0\n", stdout=out(5, 5, 0)),
    case(name="the sum wraps past 2147483647", stdin="2147483647\n1\n",
         stdout=out(-2147483648, 2147483646, 2147483647, 2147483647, 0)),
    case(name="-2147483648 and -1: every result wraps, remainder 0",
         stdin="-2147483648\n-1\n", stdout=out(2147483647, -2147483647, -2147483648, -2147483648, 0)),
    case(name="a divisor of -1 on an ordinary number", stdin="7\n-1\n", stdout=out(6, 8, -7, -7, 0)),
    case(name="digits past 32 bits keep the low 32 bits", stdin="4294967298\n-4294967293\n",
         stdout=out(5, -1, 6, 0, 2)),
    case(name="words where numbers are asked: the line is dropped and asked again",
         stdin="abc\n9 x\n\ny 4\n4\n", stdout=out(13, 5, 36, 2, 1, asks=ASK + "＞ ＞ ＞ ")),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="end of input at once: both numbers 0", stdin="",
         stdout=out(0, 0, 0, asks="整数値を2個入力してください。\n＞ ")),
    case(name="end of input after the first number", stdin="8\n", stdout=out(8, 8, 0)),
    case(name="a first number that ends the input: no second prompt", stdin="8",
         stdout=out(8, 8, 0, asks="整数値を2個入力してください。\n＞ ")),
    case(name="a last line that is no number is not asked again", stdin="8\nx",
         stdout=out(8, 8, 0)),
]
