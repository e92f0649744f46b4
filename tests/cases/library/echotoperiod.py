CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("abc.def stops at the period", "abc.def\n", "abc"),
    ("line breaks before the period are written", "ab\ncd\n.ef\n", "ab\ncd\n"),
    ("a full-width period does not end the copy", "あ。b.c", "あ。b"),
    ("a period first writes nothing", ".abc\n", ""),
    ("the end of input before a period ends the copy", "abc\nde", "abc\nde"),
    ("empty input writes nothing", "", ""),
    ("Ctrl+Z before the period ends the copy", b"ab\x1a.cd", "ab"),
]]
