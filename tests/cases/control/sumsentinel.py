HEAD = "整数値を10個入力してください。（途中終了条件：-1）\n"
P = "＞ "

CASES = [
    case(name="-1 first: the total is 0", stdin="-1\n", stdout=HEAD + P + "合計 = 0\n"),
    case(name="-1 after two numbers is not added", stdin="5\n6\n-1\n100\n",
         stdout=HEAD + P * 3 + "合計 = 11\n"),
    case(name="-2 and other negative numbers are added", stdin="-2\n-3\n10\n-1\n",
         stdout=HEAD + P * 4 + "合計 = 5\n"),
    case(name="ten numbers without -1: no eleventh request",
         stdin="".join("%d\n" % n for n in range(1, 11)) + "99\n",
         stdout=HEAD + P * 10 + "合計 = 55\n"),
    case(name="-1 as the tenth number is not added",
         stdin="1\n" * 9 + "-1\n", stdout=HEAD + P * 10 + "合計 = 9\n"),
    case(name="the total wraps modulo 2^32", stdin="2147483647 2147483647 -1",
         stdout=HEAD + P * 3 + "合計 = -2\n"),
    case(name="end of input ends the list as -1 does", stdin="4\n5\n",
         stdout=HEAD + P * 3 + "合計 = 9\n"),
    case(name="no input at all", stdin="", stdout=HEAD + P + "合計 = 0\n"),
    case(name="a line that is not a number does not use up a request",
         stdin="x\n" + "1\n" * 10, stdout=HEAD + P * 11 + "合計 = 10\n"),
    # once the input has ended no prompt comes; the total is printed as after -1
    case(name="a number that ends the input", stdin="4\n5", stdout=HEAD + P * 2 + "合計 = 9\n"),
    case(name="a last line that is not a number", stdin="4\nfive", stdout=HEAD + P * 2 + "合計 = 4\n"),
]
