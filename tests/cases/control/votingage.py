P = "年齢を入力してください。＞ "
YES = "選挙権があります。投票に行きましょう。\n"
NO = "選挙権がありません。\n"

CASES = [case(name="age %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("20", YES),
    ("19", NO),
    ("0", NO),
    ("-20", NO),
    ("120", YES),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="twenty\n20\n", stdout=P + P + YES),
    case(name="end of input reads as 0", stdin="", stdout=P + NO),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + NO),
]
