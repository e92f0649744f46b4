ASK = "正の数値を入力してください。 ＞ "

CASES = [
    case(name="-1 2 -3 4 5: five prompts, negatives do not count",
         stdin="-1\n2\n-3\n4\n5\n",
         stdout=ASK * 2 + "sum = 2\n" + ASK * 2 + "sum = 6\n" + ASK + "sum = 11\n" + "合計=11\n"),
    case(name="0 is added and counts as a turn", stdin="0\n0\n7\n",
         stdout=(ASK + "sum = 0\n") * 2 + ASK + "sum = 7\n合計=7\n"),
    case(name="no fourth turn", stdin="1\n2\n3\n4\n",
         stdout=ASK + "sum = 1\n" + ASK + "sum = 3\n" + ASK + "sum = 6\n合計=6\n"),
    case(name="end of input during negatives ends the program there", stdin="-1\n-1\n",
         stdout=ASK * 3),
    case(name="no input at all", stdin="", stdout=ASK),
    case(name="a word that is not a number is dropped and asked again",
         stdin="x\n1\n2\n3\n",
         stdout=ASK * 2 + "sum = 1\n" + ASK + "sum = 3\n" + ASK + "sum = 6\n合計=6\n"),
    # once the input has ended no prompt comes; the program ends there
    case(name="a negative number that ends the input", stdin="-1", stdout=ASK),
    case(name="a last line that is not a number", stdin="4\nfive", stdout=ASK + "sum = 4\n" + ASK),
]
