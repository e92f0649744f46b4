ASK = "整数値を2個入力してください。\n＞ ＞ "
MORE = "続けますか？（1:yes 2:no）＞ "
ZERO = "0では割り算はできません。\n"


def div(a, b, q, r):
    return ASK + "%d ÷ %d ＝ %d 余り %d\n" % (a, b, q, r) + MORE


CASES = [
    case(name="signs: truncation toward zero, remainder with the dividend's sign",
         stdin="7 2\n1\n-7 2\n1\n7 -2\n1\n-7 -2\n1\n0 5\n2\n",
         stdout=div(7, 2, 3, 1) + div(-7, 2, -3, -1) + div(7, -2, -3, 1) + div(-7, -2, 3, -1)
         + div(0, 5, 0, 0)),
    case(name="a zero divisor prints only the message and asks for two integers again",
         stdin="5 0\n9 3\n2\n", stdout=ASK + ZERO + div(9, 3, 3, 0)),
    case(name="answers 0 and 3 end the program like 2", stdin="1 1\n0\n", stdout=div(1, 1, 1, 0)),
    case(name="answer 3 ends the program", stdin="1 1\n3\n", stdout=div(1, 1, 1, 0)),
    case(name="-2147483648 / -1 wraps to -2147483648 with remainder 0",
         stdin="-2147483648 -1\n1\n2147483647 -1\n2\n",
         stdout=div(-2147483648, -1, -2147483648, 0) + div(2147483647, -1, -2147483647, 0)),
    case(name="-2147483648 by 1 and by 2", stdin="-2147483648 1\n1\n-2147483648 2\n2\n",
         stdout=div(-2147483648, 1, -2147483648, 0) + div(-2147483648, 2, -1073741824, 0)),
    case(name="end of input at the dividend", stdin="", stdout="整数値を2個入力してください。\n＞ "),
    # once the input has ended no request and no prompt comes
    case(name="end of input at the divisor", stdin="3\n", stdout=ASK),
    case(name="a dividend that ends the input", stdin="3", stdout="整数値を2個入力してください。\n＞ "),
    case(name="end of input after a zero divisor", stdin="3 0\n", stdout=ASK + ZERO + "整数値を2個入力してください。\n＞ "),
    case(name="a zero divisor that ends the input", stdin="3 0", stdout=ASK + ZERO),
    case(name="end of input at the answer", stdin="8 3\n", stdout=div(8, 3, 2, 2)),
    case(name="a divisor that ends the input: no question", stdin="8 3",
         stdout=ASK + "8 ÷ 3 ＝ 2 余り 2\n"),
    case(name="a last line of letters is not asked again", stdin="8 3\nyes",
         stdout=div(8, 3, 2, 2)),
    case(name="words that are not numbers are dropped and asked again",
         stdin="a\n6\nb\n4\nc\n2\n",
         stdout="整数値を2個入力してください。\n＞ ＞ ＞ ＞ 6 ÷ 4 ＝ 1 余り 2\n" + MORE + MORE),
]
