def crlf(s):
    return s.replace("\n", "\r\n").encode("cp932")


TEXT = "一行目です\n\n  ABC abc 123\t表示\nソ十～＞ 最後の行"
LONG = "".join("%04d: The quick brown fox 漢字\n" % n for n in range(200))

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("empty input writes nothing", b"", b""),
    ("newlines are written as CR LF, a last line without one stays so",
     TEXT.encode("cp932"), crlf(TEXT)),
    ("CR LF input comes out unchanged", crlf(TEXT), crlf(TEXT)),
    ("bytes 0xFF and 0x00 pass like any other", b"\xff\x00a\xff\n", b"\xff\x00a\xff\r\n"),
    ("Ctrl+Z in the middle of a line ends the input", b"abc\r\nde\x1afg\r\nhi", b"abc\r\nde"),
    ("a long input passes whole", LONG.encode("cp932"), crlf(LONG)),
]]
