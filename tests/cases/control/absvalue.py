P = "整数値を入力してください。＞ "

CASES = [case(name="value %s" % s, stdin=s + "\n", stdout=P + "%sの絶対値は%sです。\n" % (s, a)) for s, a in [
    ("0", "0"),
    ("-5", "5"),
    ("7", "7"),
    ("2147483647", "2147483647"),
    ("-2147483647", "2147483647"),
    ("-2147483648", "-2147483648"),  # its negation wraps to itself
]] + [
    case(name="a number past int is kept as its low 32 bits", stdin="4294967291\n",
         stdout=P + "-5の絶対値は5です。\n"),
    case(name="letters are dropped and the prompt comes again", stdin="abs\n-9\n",
         stdout=P + P + "-9の絶対値は9です。\n"),
    case(name="end of input reads as 0", stdin="", stdout=P + "0の絶対値は0です。\n"),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + "0の絶対値は0です。\n"),
]
