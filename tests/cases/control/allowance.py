HEAD = "お小遣いを1000円持っています。\n"
ASK = "いくら使いますか？ ＞ "

CASES = [
    case(name="1000 at once: all spent, no more requests", stdin="1000\n5\n",
         stdout=HEAD + ASK + "お小遣いは使い切りました。\n"),
    case(name="1001: 1 yen short", stdin="1001\n", stdout=HEAD + ASK + "お小遣いは1円足りなくなりました。\n"),
    case(name="100 200 300: 400 left after three purchases", stdin="100\n200\n300\n50\n",
         stdout=HEAD + ASK * 3 + "お小遣いは400円余りました。\n"),
    case(name="spent at the third purchase", stdin="500\n499\n1\n",
         stdout=HEAD + ASK * 3 + "お小遣いは使い切りました。\n"),
    case(name="short at the second purchase", stdin="999\n201\n",
         stdout=HEAD + ASK * 2 + "お小遣いは200円足りなくなりました。\n"),
    case(name="a negative amount adds to the money; 0 uses up a turn", stdin="-500\n0\n0\n",
         stdout=HEAD + ASK * 3 + "お小遣いは1500円余りました。\n"),
    case(name="end of input ends the program there", stdin="100\n", stdout=HEAD + ASK * 2),
    case(name="no input at all", stdin="", stdout=HEAD + ASK),
    case(name="a word that is not a number does not use up a purchase",
         stdin="lots\n1\n1\n1\n", stdout=HEAD + ASK * 4 + "お小遣いは997円余りました。\n"),
    # once the input has ended no prompt comes; the program ends there
    case(name="an amount that ends the input", stdin="100", stdout=HEAD + ASK),
    case(name="a last line that is not a number", stdin="100\nlots", stdout=HEAD + ASK * 2),
]
