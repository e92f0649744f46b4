P1 = "身長を入力してください。＞ "
P2 = "体重を入力してください。＞ "
THIN_TOO = "あなたはやせすぎです。\n"
THIN = "あなたはやせています。\n"
NORMAL = "あなたは普通です。\n"
FAT = "あなたは太っています。\n"
FAT_TOO = "あなたは太りすぎです。\n"

CASES = [case(name="height %s, weight %s" % (h, w), stdin="%s\n%s\n" % (h, w), stdout=P1 + P2 + out)
         for h, w, out in [
    ("100", "10", THIN),           # index 100: a threshold takes the class above
    ("100", "9.9", THIN_TOO),
    ("200", "92", NORMAL),         # 115
    ("200", "116", FAT),           # 145
    ("100", "16", FAT_TOO),        # 160
    ("100", "15.9", FAT),
    ("170.5", "60.25", NORMAL),
    ("-100", "10", THIN_TOO),      # a negative height gives a negative index
    # Results that rest on the quotient being kept in extended precision until
    # the index is stored: 64-bit arithmetic throughout gives the other class.
    ("105", "11.57625", THIN),     # exactly 100 here, just below 100 in double
    ("107", "17.7631235", FAT),    # exactly 145 here, just below in double
    ("149", "38.0414135", THIN),   # just below 115 here, exactly 115 in double
]] + [
    case(name="letters at each prompt are dropped and asked again", stdin="tall\n200\nheavy\n92\n",
         stdout=P1 + P1 + P2 + P2 + NORMAL),
    # height 0: the index is infinite (or not a number for weight 0) and takes the last class
    case(name="height 0", stdin="0\n60\n", stdout=P1 + P2 + FAT_TOO),
    case(name="height 0 and a negative weight", stdin="0\n-60\n", stdout=P1 + P2 + THIN_TOO),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="end of input at the height", stdin="", stdout=P1 + FAT_TOO),
    case(name="end of input at the weight", stdin="170\n", stdout=P1 + P2 + THIN_TOO),
    case(name="a height that ends the input: no weight prompt", stdin="170", stdout=P1 + THIN_TOO),
    case(name="a last line of letters is not asked again", stdin="170\nheavy", stdout=P1 + P2 + THIN_TOO),
]
