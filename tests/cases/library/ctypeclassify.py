P = "文字を入力してください。＞ \n"
UPPER = P + "英大文字を入力しました。\n"
LOWER = P + "英小文字を入力しました。\n"
DIGIT = P + "数字を入力しました。\n"
OTHER = P + "英数字以外を入力しました。\n"

CASES = [case(name="input %r" % i, stdin=i, stdout=o) for i, o in [
    (b"A\n", UPPER), (b"Z\n", UPPER), (b"a\n", LOWER), (b"z\n", LOWER),
    (b"0\n", DIGIT), (b"5\n", DIGIT), (b"9\n", DIGIT),
    (b"@\n", OTHER), (b"[\n", OTHER), (b"`\n", OTHER), (b"{\n", OTHER), (b"/\n", OTHER), (b":\n", OTHER),
    (b" A\n", OTHER), (b"!\n", OTHER),
    (b"\n", OTHER), (b"\r\n", OTHER),
    ("ア\n".encode("cp932"), OTHER),   # first byte 0x83, though the second is 'A'
    ("Ａ\n".encode("cp932"), OTHER),
    (b"\xff\n", OTHER), (b"\x80\n", OTHER),
    (b"Abc\n", UPPER), (b"a1\n", LOWER),    # only the first byte is tested
    (b"", OTHER), (b"\x1aA\n", OTHER),       # end of input: EOF is in no class
]]
