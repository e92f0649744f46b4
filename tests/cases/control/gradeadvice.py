P = "あなたの成績（1～5）を入力してください。＞ "
TOP = "たいへんによい成績です。\nこの成績を維持するようにがんばってください。\n"
GOOD = "よい成績です。\nさらによい成績が取れるようにがんばってください。\n"
POOR = "よい成績ではありません。\nまず苦手な項目の復習からはじめましょう。\n"
ERROR = "入力エラーです。\n"

CASES = [case(name="grade %s" % typed, stdin=typed + "\n", stdout=P + out)
         for typed, out in [("5", TOP), ("4", GOOD), ("3", GOOD), ("2", POOR), ("1", POOR),
                            ("0", ERROR), ("6", ERROR), ("-1", ERROR)]] + [
    # The prompt's ～ is 81 60 and its digits are ASCII.
    case(name="prompt bytes", stdin="5\n",
         stdout=b"\x82\xa0\x82\xc8\x82\xbd\x82\xcc\x90\xac\x90\xd1\x81\x69\x31\x81\x60\x35\x81\x6a"
                + "を入力してください。＞ ".encode("cp932") + TOP.replace("\n", "\r\n").encode("cp932")),
    case(name="a word is dropped and the prompt repeated", stdin="good\n３\n4\n",
         stdout=P + P + P + GOOD),
    case(name="4294967301 keeps its low 32 bits (5)", stdin="4294967301\n", stdout=P + TOP),
    case(name="end of input before a grade", stdin="", stdout=P + ERROR),
    case(name="a word that ends the input is not asked again", stdin=b"\x82\xa0\xff", stdout=P + ERROR),
    case(name="end of input after a line with a word", stdin="good\n", stdout=P + P + ERROR),
]
