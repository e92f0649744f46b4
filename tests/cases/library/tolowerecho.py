HEAD = "英文字を入力してください。（終了条件：Ctrl+Z）\n"


def lines(*chars):
    out = HEAD.replace("\n", "\r\n").encode("cp932")
    for c in chars:
        out += "小文字変換 = ".encode("cp932") + c + b"\r\n"
    return out


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("ABC and Enter print a, b and c", b"ABC\n", lines(b"a", b"b", b"c")),
    ("digits, lower case and signs are unchanged", b"z9@[\n", lines(b"z", b"9", b"@", b"[")),
    ("Enter alone prints nothing", b"\n\n", lines()),
    ("CR LF line ends print no line for the CR", b"Q\r\nr\r\n", lines(b"q", b"r")),
    ("a blank and a tab are bytes like others", b" \t\n", lines(b" ", b"\t")),
    ("a two-byte character prints a line per byte, a trail byte 0x41 as a",
     "ア\n".encode("cp932"), lines(b"\x83", b"a")),
    ("a trail byte that is not a letter code is unchanged",
     "あ\n".encode("cp932"), lines(b"\x82", b"\xa0")),
    ("a byte 0xFF is unchanged", b"\xff", lines(b"\xff")),
    ("end of input at once prints the request only", b"", lines()),
    ("Ctrl+Z ends the input", b"A\x1aB\n", lines(b"a")),
]]
