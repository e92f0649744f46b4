P = "年齢を入力してください。＞ "
MUST = "国民年金に加入しなければなりません。\n"
NEED_NOT = "国民年金に加入する必要はありません。\n"

CASES = [case(name="age %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("20", MUST),
    ("59", MUST),
    ("19", NEED_NOT),
    ("60", NEED_NOT),
    ("-30", NEED_NOT),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="?\n40\n", stdout=P + P + MUST),
    case(name="end of input reads as 0", stdin="", stdout=P + NEED_NOT),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + NEED_NOT),
]
