P = "文字列を入力してください。＞ "


def told(line, n):
    return P + "%sに大文字は%d個あります。\n" % (line, n)


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("ABCdef123 counts 3", "ABCdef123\n", told("ABCdef123", 3)),
    ("letters at the ends and signs between", "Z@[`{A az\n", told("Z@[`{A az", 2)),
    ("an empty line counts 0", "\n", told("", 0)),
    ("a trail byte 0x41 counts as an upper-case letter", "ア\n", told("ア", 1)),
    ("trail bytes of ア and イ count, lead bytes never", "アイう\n", told("アイう", 2)),
    ("full-width letters with other trail bytes count 0", "ＡＢ\n", told("ＡＢ", 0)),
    ("only the first line is read", "AB\nCD\n", told("AB", 2)),
    ("a line without a newline", "XyZ", told("XyZ", 2)),
    ("a line longer than 255 bytes keeps its first 255", "A" * 300 + "\n", told("A" * 255, 255)),
    ("a cut that would split a character keeps one byte less", "A" * 254 + "に" + "B\n",
     told("A" * 254, 254)),
    ("end of input at once: an empty line", "", told("", 0)),
]]
