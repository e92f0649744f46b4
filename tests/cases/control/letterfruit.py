P = "アルファベットを入力してください。＞ "

CASES = [case(name="typed %r" % typed, stdin=typed, stdout=P + out)
         for typed, out in [("a\n", "apple\n"), ("b\n", "banana\n"), ("c\n", "cherry\n"),
                            ("A\n", "tomato\n"), ("d\n", "tomato\n"), (" a\n", "tomato\n"),
                            ("\n", "tomato\n"), ("ab\n", "apple\n"), ("ｂ\n", "tomato\n"),
                            ("ａ\n", "tomato\n")]] + [
    case(name="byte 0xFF", stdin=b"\xff\n", stdout=P + "tomato\n"),
    case(name="end of input", stdin="", stdout=P + "tomato\n"),
]
