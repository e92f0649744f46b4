def run(larger, retries="", second="＞ "):
    """second: the second prompt, "" when the input ended before it."""
    return "整数値を2個入力してください。\n＞ " + retries + second + "大きなほうは%dです。\n" % larger

CASES = [
    case(name="2 and 9 print 9", stdin="2\n9\n", stdout=run(9)),
    case(name="9 and 2 print 9", stdin="9\n2\n", stdout=run(9)),
    case(name="-3 and -8 print -3", stdin="-3\n-8\n", stdout=run(-3)),
    case(name="equal values", stdin="7 7\n", stdout=run(7)),
    case(name="int limits", stdin="-2147483648\n2147483647\n", stdout=run(2147483647)),
    case(name="2147483648 reads as -2147483648", stdin="2147483648\n-2147483647\n",
         stdout=run(-2147483647)),
    case(name="a word is dropped and the prompt repeated", stdin="abc\n5\n1\n",
         stdout=run(5, retries="＞ ")),
    # once the input has ended no prompt comes; a value not read stays 0
    case(name="end of input at the first request", stdin="", stdout=run(0, second="")),
    case(name="end of input at the second request", stdin="-4\n", stdout=run(0)),
    case(name="a first value that ends the input", stdin="-4", stdout=run(0, second="")),
    case(name="a last line that is no number is not asked again", stdin="abc", stdout=run(0, second="")),
]
