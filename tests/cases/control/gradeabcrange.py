P = "点数を入力してください。＞ "
ERR = "点数の入力エラーです\n"
A = "成績はA判定です。\n"
B = "成績はB判定です。\n"
C = "成績はC判定です。\n"

CASES = [case(name="score %s" % s, stdin=s + "\n", stdout=P + out) for s, out in [
    ("-1", ERR),                   # this error text has no final full stop
    ("101", ERR),
    ("100", A),
    ("80", A),
    ("79", B),
    ("70", B),
    ("69", C),
    ("0", C),
]] + [
    case(name="letters are dropped and the prompt comes again", stdin="B\n75\n", stdout=P + P + B),
    case(name="end of input reads as 0", stdin="", stdout=P + C),
    case(name="a word that ends the input is not asked again", stdin="abc", stdout=P + C),
]
