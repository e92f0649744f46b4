def run(start, end, total, retries="", second="終了 ＞ "):
    """second: the second prompt, "" when the input ended before it."""
    return "開始 ＞ " + retries + second + "%d から %d までの和は %d です。" % (start, end, total)

CASES = [case(name="%d to %d" % (s, e), stdin="%d\n%d\n" % (s, e), stdout=run(s, e, total))
         for s, e, total in [
             (1, 100, 5050),
             (5, 3, 0),
             (7, 7, 7),
             (-3, 3, 0),
             (-5, -1, -15),
             (1, 100000, 705082704),   # the sum wraps modulo 2^32
             # The counter can never pass the largest int: the loop still ends after adding it.
             (2147483647, 2147483647, 2147483647),
             (2147483646, 2147483647, -3),
             (2147483600, 2147483647, -1176),
             (-2147483648, -2147483648, -2147483648),
             (-2147483648, -2147483647, 1),
         ]] + [
    case(name="a word at the start is dropped and asked again", stdin="one\n1\n10\n",
         stdout="開始 ＞ 開始 ＞ 終了 ＞ 1 から 10 までの和は 55 です。"),
    case(name="a word at the end is dropped and asked again", stdin="1\nten\n10\n",
         stdout="開始 ＞ 終了 ＞ 終了 ＞ 1 から 10 までの和は 55 です。"),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="end of input at the start", stdin="", stdout=run(0, 0, 0, second="")),
    case(name="end of input at the end", stdin="3\n", stdout=run(3, 0, 0)),
    case(name="a negative start that ends the input", stdin="-2", stdout=run(-2, 0, -3, second="")),
    case(name="a last line of letters at the start is not asked again", stdin="one",
         stdout=run(0, 0, 0, second="")),
]
