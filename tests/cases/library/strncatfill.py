P = "文字列を入力してください。＞ "


def crlf(s):
    return s.replace("\n", "\r\n").encode("cp932")


def steps(*texts):
    """A after each word (bytes or str), then the length line."""
    out = b""
    for t in texts:
        out += crlf(P + "文字列A = ") + (t if isinstance(t, bytes) else crlf(t)) + b"\r\n"
    return out + crlf("文字列Aの長さ = 20\n")


KANA = "あいうえおかきくけこ"   # 20 bytes

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("abc, then 23 letters fill A to 20 bytes",
     "abc\ndefghijklmnopqrstuvwxyz\n", steps("abc", "abcdefghijklmnopqrst")),
    ("one word of 26 bytes: the width takes 20 and A is full at once",
     "abcdefghijklmnopqrstuvwxyz\n", steps("abcdefghijklmnopqrst")),
    ("one word of exactly 20 bytes", "01234567890123456789\n", steps("01234567890123456789")),
    ("five words of 4 bytes on one line", "abcd efgh ijkl mnop qrst uvwx\n",
     steps("abcd", "abcdefgh", "abcdefghijkl", "abcdefghijklmnop", "abcdefghijklmnopqrst")),
    ("the appended part ends inside a two-byte character",
     "abc " + KANA + "\n", steps("abc", b"abc" + KANA.encode("cp932")[:17])),
    ("end of input before A is full ends the program",
     "ab\ncd", crlf(P + "文字列A = ab\n" + P + "文字列A = abcd\n")),
    ("end of input after a line end: the prompt is printed, then the program ends",
     "ab\ncd\n", crlf(P + "文字列A = ab\n" + P + "文字列A = abcd\n" + P)),
    ("end of input at once", "", crlf(P)),
    ("Ctrl+Z ends the input", b"xy\r\n\x1azz\r\n", crlf(P + "文字列A = xy\n" + P)),
]]
