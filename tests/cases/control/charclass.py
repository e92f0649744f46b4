P = "文字を入力してください。＞ "
UPPER = "英大文字です。\n"
LOWER = "英小文字です。\n"
DIGIT = "数字です。\n"
NONE = "英字でも数字でもありません。\n"

CASES = [case(name="byte %s" % data.hex(), stdin=data, stdout=P + out) for data, out in [
    (b"A\n", UPPER), (b"Z\n", UPPER),
    (b"a\n", LOWER), (b"z\n", LOWER),
    (b"0\n", DIGIT), (b"9\n", DIGIT),
    (b"@\n", NONE), (b"[\n", NONE), (b"`\n", NONE), (b"{\n", NONE), (b"/\n", NONE), (b":\n", NONE),
    (b" A\n", NONE),               # the blank itself is the character
    (b"\n", NONE),                 # an empty line: the newline is the character
    ("Ａ\n".encode("cp932"), NONE),  # first byte 0x82 is negative as a char
    (b"\xff\n", NONE),
    (b"b7Z\n", LOWER),             # only the first character counts
]] + [
    case(name="end of input", stdin="", stdout=P + NONE),
]
