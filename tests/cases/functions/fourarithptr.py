HEAD = "整数値を2つ入力してください。\n"
ASK2 = HEAD + "＞ ＞ "
ZERO = "0で割り算はできません。\n"


def line(s, d, p, q):
    return "和 = %d 差 = %d 積 = %d 商 = %d\n" % (s, d, p, q)


# The quotient after a zero divisor has no value of its own: it prints as 0.
CASES = [case(name="%s and %s" % (a, b), stdin="%s\n%s\n" % (a, b), stdout=ASK2 + out)
         for a, b, out in [
             ("7", "2", line(9, 5, 14, 3)),
             ("-7", "2", line(-5, -9, -14, -3)),
             ("7", "-2", line(5, 9, -14, -3)),
             ("7", "0", ZERO + line(7, 7, 0, 0)),
             ("0", "0", ZERO + line(0, 0, 0, 0)),
             ("2147483647", "1", line(-2147483648, 2147483646, 2147483647, 2147483647)),
             ("65536", "65536", line(131072, 0, 0, 1)),
             # The quotient does not fit: it wraps rather than trapping.
             ("-2147483648", "-1", line(2147483647, -2147483647, -2147483648, -2147483648)),
         ]] + [
    case(name="both numbers on one line", stdin="20 6\n", stdout=ASK2 + line(26, 14, 120, 3)),
    case(name="words are dropped and asked for again", stdin="seven\n7\nx2\n2\n",
         stdout=HEAD + "＞ ＞ ＞ ＞ " + line(9, 5, 14, 3)),
    case(name="a number followed by a word: the word is not the second number",
         stdin="8 z\n4\n", stdout=HEAD + "＞ ＞ ＞ " + line(12, 4, 32, 2)),
    # once the input has ended, the second number is not asked for
    case(name="no input at all: both numbers stay 0", stdin="",
         stdout=HEAD + "＞ " + ZERO + line(0, 0, 0, 0)),
    case(name="end of input after the first number", stdin="9",
         stdout=HEAD + "＞ " + ZERO + line(9, 9, 0, 0)),
    case(name="end of input after the first number and its line end", stdin="9\n",
         stdout=ASK2 + ZERO + line(9, 9, 0, 0)),
    case(name="a word for the second number and then the end of input", stdin="9\nx",
         stdout=ASK2 + ZERO + line(9, 9, 0, 0)),
]
