P = "4月1日時点の満年齢を入力してください。＞ "
LOW = "小学校低学年です。\n"
HIGH = "小学校高学年です。\n"
JUNIOR = "中学生です。\n"
NONE = "義務教育年齢ではありません。\n"

CASES = [case(name="age %d" % n, stdin="%d\n" % n, stdout=P + out)
         for n, out in [(6, NONE), (7, LOW), (8, LOW), (9, LOW), (10, HIGH), (11, HIGH), (12, HIGH),
                        (13, JUNIOR), (14, JUNIOR), (15, JUNIOR), (16, NONE), (0, NONE), (-7, NONE)]] + [
    case(name="a word is dropped and the prompt repeated", stdin="ten\n10\n", stdout=P + P + HIGH),
    case(name="end of input", stdin="", stdout=P + NONE),
    case(name="a word that ends the input is not asked again", stdin="ten", stdout=P + NONE),
]
