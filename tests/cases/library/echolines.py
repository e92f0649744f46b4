def crlf(s):
    return s.replace("\n", "\r\n").encode("cp932")


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("empty input writes nothing", "", ""),
    ("lines come back, an empty line as an empty line",
     "abc\n\n日本語 の 行\n", "abc\n\n日本語 の 行\n"),
    ("a last line without a newline is written with one", "one\ntwo", "one\ntwo\n"),
    ("CR LF line ends", b"ab\r\n\r\ncd\r\n", "ab\n\ncd\n"),
    ("a line of 255 bytes is written whole", "x" * 254 + "y\nz\n", "x" * 254 + "y\nz\n"),
    ("a line longer than 255 bytes keeps its first 255, the rest is dropped",
     "a" * 255 + "b" * 45 + "\nnext\n", "a" * 255 + "\nnext\n"),
    ("Ctrl+Z in the middle of a line ends the input after that part",
     b"ab\r\ncd\x1aef\r\n", "ab\ncd\n"),
    ("Ctrl+Z at the start of a line ends the input", b"ab\n\x1acd\n", "ab\n"),
]]
