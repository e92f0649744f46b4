ASK = "正の数値を入力してください。 ＞ "

CASES = [
    case(name="-1 2 -3: three prompts, one sum line", stdin="-1\n2\n-3\n9\n",
         stdout=ASK * 2 + "sum = 2\n" + ASK + "合計=2\n"),
    case(name="three negative numbers: no sum line", stdin="-1\n-2\n-3\n", stdout=ASK * 3 + "合計=0\n"),
    case(name="0 is added and printed", stdin="0\n5\n0\n",
         stdout=ASK + "sum = 0\n" + ASK + "sum = 5\n" + ASK + "sum = 5\n合計=5\n"),
    case(name="end of input ends the program there", stdin="4\n", stdout=ASK + "sum = 4\n" + ASK),
    case(name="no input at all", stdin="", stdout=ASK),
    case(name="a word that is not a number does not use up a turn",
         stdin="abc\n1\n-1\n2\n",
         stdout=ASK * 2 + "sum = 1\n" + ASK + ASK + "sum = 3\n合計=3\n"),
    # once the input has ended no prompt comes; the program ends there
    case(name="a number that ends the input", stdin="4", stdout=ASK + "sum = 4\n"),
    case(name="a last line that is not a number", stdin="4\nfive", stdout=ASK + "sum = 4\n" + ASK),
    case(name="a third number that ends the input still gives the total", stdin="1\n2\n3",
         stdout=ASK + "sum = 1\n" + ASK + "sum = 3\n" + ASK + "sum = 6\n合計=6\n"),
]
