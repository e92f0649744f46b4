ASK = "文字列を入力してください。＞ "

CASES = [
    case(name="abc prints a, b, c on lines of their own", stdin="abc\n", stdout=ASK + "a\nb\nc\n"),
    case(name="only the first word is read", stdin="  xy z\n", stdout=ASK + "x\ny\n"),
    case(name="a Shift_JIS character prints as two lines of one byte each",
         stdin="あ表\n",
         stdout=ASK.encode("cp932").replace(b"\n", b"\r\n")
         + b"\x82\r\n\xa0\r\n\x95\r\n\x5c\r\n"),
    case(name="a word of 150 bytes is cut after 99",
         stdin="a" * 150 + "\n", stdout=ASK + "a\n" * 99),
    case(name="end of input before a word prints nothing more", stdin="", stdout=ASK),
    case(name="a word at the end of input without a newline", stdin="ok", stdout=ASK + "o\nk\n"),
]
