P1 = "科目を入力してください。（k:国語 s:数学）＞ "
P2 = "点数を入力してください。 ＞ "
K_ABOVE = "国語の点数は平均点以上です。\n"
K_BELOW = "国語の点数は平均点未満です。\n"
S_ABOVE = "数学の点数は平均点以上です。\n"
S_BELOW = "数学の点数は平均点未満です。\n"
SCORE_ERR = "点数の入力エラーです。\n"
SUBJECT_ERR = "科目の入力エラーです。\n"

CASES = [case(name="%s with %s" % (c, s), stdin="%s\n%s\n" % (c, s), stdout=P1 + P2 + out) for c, s, out in [
    ("k", "100", K_ABOVE),
    ("k", "73", K_ABOVE),
    ("k", "72", K_BELOW),
    ("k", "0", K_BELOW),
    ("k", "-1", SCORE_ERR),
    ("k", "101", SCORE_ERR),
    ("s", "100", S_ABOVE),
    ("s", "61", S_ABOVE),
    ("s", "60", S_BELOW),
    ("s", "0", S_BELOW),
    ("s", "-1", SCORE_ERR),
    ("s", "101", SCORE_ERR),
    ("K", "80", SUBJECT_ERR),      # upper case is another letter
    ("m", "-1", SUBJECT_ERR),      # the subject is tested first
]] + [
    case(name="the score on the letter's line", stdin="s 70\n", stdout=P1 + P2 + S_ABOVE),
    case(name="an empty first line is the letter", stdin="\nk\n", stdout=P1 + P2 + P2 + SUBJECT_ERR),
    case(name="a full-width letter", stdin="ｋ\n80\n", stdout=P1 + P2 + P2 + SUBJECT_ERR),
    case(name="text after the letter is dropped and the score asked again", stdin="kokugo\n73\n",
         stdout=P1 + P2 + P2 + K_ABOVE),
    case(name="end of input at the score", stdin="k", stdout=P1 + P2 + K_BELOW),
    case(name="end of input at the letter: no score prompt", stdin="", stdout=P1 + SUBJECT_ERR),
    case(name="a last line after the letter is not asked again", stdin="kokugo", stdout=P1 + P2 + K_BELOW),
]
