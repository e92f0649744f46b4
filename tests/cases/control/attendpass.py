P1 = "授業の出席率は何％ですか。＞ "
P2 = "点数は何点ですか。＞ "
REMEDIAL = "補習です。\n"
PASS = "合格です。\n"
RETEST = "再試験です。\n"

CASES = [case(name="rate %s, score %s" % (r, s), stdin="%s\n%s\n" % (r, s), stdout=out) for r, s, out in [
    ("79", "100", P1 + REMEDIAL),  # no score is asked for
    ("80", "60", P1 + P2 + PASS),
    ("80", "59", P1 + P2 + RETEST),
    ("150", "100", P1 + P2 + PASS),
    ("100", "-1", P1 + P2 + RETEST),
]] + [
    case(name="the full-width percent sign is 0x81 0x93, no conversion", stdin="0\n",
         stdout="授業の出席率は何".encode("cp932") + b"\x81\x93" + "ですか。＞ 補習です。\r\n".encode("cp932")),
    case(name="letters at each prompt are dropped and asked again", stdin="high\n90\nok\n70\n",
         stdout=P1 + P1 + P2 + P2 + PASS),
    case(name="end of input at the rate", stdin="", stdout=P1 + REMEDIAL),
    case(name="end of input at the score", stdin="90\n", stdout=P1 + P2 + RETEST),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="a rate that ends the input: no score prompt", stdin="90", stdout=P1 + RETEST),
    case(name="a last line of letters at the score is not asked again", stdin="90\nabc",
         stdout=P1 + P2 + RETEST),
]
