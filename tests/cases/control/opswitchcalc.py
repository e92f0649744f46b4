P = "計算方法（+、-、*、/）を入力してください。＞ "
ASK = "整数値を2個入力してください。\n＞ ＞ "
ERR = "計算方法の入力エラーです\n"

CASES = [case(name="%r with %s" % (op, nums), stdin=op + "\n" + nums + "\n", stdout=P + ASK + out)
         for op, nums, out in [
             ("+", "2 3", "2 + 3 = 5\n"),
             ("-", "2 3", "2 - 3 = -1\n"),
             ("*", "6 7", "6 * 7 = 42\n"),
             ("/", "7 2", "7 / 2 = 3\n"),
             ("/", "-7 2", "-7 / 2 = -3\n"),
             ("/", "7 -1", "7 / -1 = -7\n"),
             ("+", "2147483647 1", "2147483647 + 1 = -2147483648\n"),
             ("-", "-2147483648 1", "-2147483648 - 1 = 2147483647\n"),
             ("*", "65536 65536", "65536 * 65536 = 0\n"),
             ("/", "5 0", "0で割ることはできません\n"),
             ("/", "0 0", "0で割ることはできません\n"),
             # The quotient does not fit: it wraps rather than trapping.
             ("/", "-2147483648 -1", "-2147483648 / -1 = -2147483648\n"),
             ("%", "7 2", ERR),
             ("x", "7 2", ERR),
             (" ", "7 2", ERR),
         ]] + [
    case(name="only the first character is the operator", stdin="+-\n1\n2\n",
         stdout=P + "整数値を2個入力してください。\n＞ ＞ ＞ 1 + 2 = 3\n"),
    # ＋ is 81 7B: the operator is the byte 0x81 and { is not a number.
    case(name="full-width plus", stdin="＋\n4\n5\n", stdout=P + "整数値を2個入力してください。\n＞ ＞ ＞ " + ERR),
    case(name="words as operands are dropped and asked again", stdin="*\nsix\n6\nseven\n7\n",
         stdout=P + "整数値を2個入力してください。\n＞ ＞ ＞ ＞ 6 * 7 = 42\n"),
    # once the input has ended no request and no prompt comes; an operand not read stays 0
    case(name="end of input at the operator", stdin="", stdout=P + ERR),
    case(name="end of input at the second operand: 0 is not divided by", stdin="/\n9\n",
         stdout=P + ASK + "0で割ることはできません\n"),
    case(name="a first operand that ends the input", stdin="-\n9",
         stdout=P + "整数値を2個入力してください。\n＞ 9 - 0 = 9\n"),
    case(name="a word that ends the input is not asked again", stdin="+\n3\nz", stdout=P + ASK + "3 + 0 = 3\n"),
]
