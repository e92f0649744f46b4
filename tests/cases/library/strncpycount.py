P1 = "文字列を入力してください。＞ "
P2 = "コピー文字数を入力してください。＞ "
TOO_MANY = P1 + P2 + "コピー文字数が多すぎます。\n"


def copied(text):
    return (P1 + P2 + "コピー文字列 = ").encode("cp932") + text + b"\r\n"


WORD = b"abcdefghijklmnopqrstuvwxy"   # 25 bytes

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("count 3 copies the first 3 bytes", b"abcdef\n3\n", copied(b"abc")),
    ("count 0 copies nothing", b"abcdef\n0\n", copied(b"")),
    ("count 19 copies the first 19 bytes of a longer word", WORD + b"\n19\n", copied(WORD[:19])),
    ("count 20 is refused", WORD + b"\n20\n", TOO_MANY),
    ("a large count is refused", b"abc\n1000\n", TOO_MANY),
    ("a count greater than the word copies the whole word", b"abc\n10\n", copied(b"abc")),
    ("a count that ends inside a two-byte character keeps its first byte",
     "あいう\n3\n".encode("cp932"), copied("あいう".encode("cp932")[:3])),
    ("a negative count is refused as too many", b"abc\n-1\n", TOO_MANY),
    ("the most negative count is refused too", b"abc\n-2147483648\n", TOO_MANY),
    ("a count that is not a number asks again", b"abcdef\nxyz\n2\n",
     (P1 + P2 + P2 + "コピー文字列 = ").encode("cp932") + b"ab\r\n"),
    ("end of input before the count copies nothing", b"abcdef\n", copied(b"")),
    # once the input has ended, the count is not asked for
    ("end of input at once", b"", (P1 + "コピー文字列 = \r\n").encode("cp932")),
    ("end of input right after the word", b"abcdef", (P1 + "コピー文字列 = \r\n").encode("cp932")),
    ("a word for the count and then the end of input", b"abcdef\nxyz",
     (P1 + P2 + "コピー文字列 = \r\n").encode("cp932")),
]]
