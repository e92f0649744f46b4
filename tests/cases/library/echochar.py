CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("abc and Enter writes a alone, no newline", "abc\n", b"a"),
    ("a two-byte character writes only its first byte", "あいう\n", b"\x82"),
    ("Enter alone writes a newline as CR LF", b"\r\nx", b"\r\n"),
    ("a byte 0xFF is written back", b"\xff\n", b"\xff"),
    ("end of input at once writes EOF as the byte 0xFF", b"", b"\xff"),
    ("Ctrl+Z at once is the end of input", b"\x1aabc", b"\xff"),
]]
