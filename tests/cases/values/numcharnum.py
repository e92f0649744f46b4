def out(num1, ch, num2, asked1=1, asked2=1, asked_ch=1):
    """ch is the character's byte; asked1 and asked2 count the number prompts,
    asked_ch the character prompt (0 once the input has ended)."""
    return (("数値１＞ " * asked1 + "文字＞ " * asked_ch + "数値２＞ " * asked2
             + "数値１ = %d\r\n文字   = " % num1)
            .encode("cp932") + bytes([ch])
            + ("\n数値２ = %d\n" % num2).replace("\n", "\r\n").encode("cp932"))


def wrapped(digits):
    """What "%d" stores for a long run of digits: the low 32 bits."""
    v = 0
    for d in digits:
        v = (v * 10 + int(d)) % 2 ** 32
    return v - 2 ** 32 if v >= 2 ** 31 else v


CASES = [
    case(name="three answers on three lines", stdin="12\nx\n34\n", stdout=out(12, ord("x"), 34)),
    case(name="three answers on one line", stdin="12 x 34\n", stdout=out(12, ord("x"), 34)),
    case(name="the character skips blank lines and tabs", stdin="-5\n\n\t \n#-7\n", stdout=out(-5, ord("#"), -7)),
    case(name="no white space between the answers", stdin="12x34", stdout=out(12, ord("x"), 34)),
    # the layout of the three result lines: "=" at byte 7 on each
    case(name="result lines", stdin="1 a 2\n",
         stdout="数値１＞ 文字＞ 数値２＞ 数値１ = 1\n文字   = a\n数値２ = 2\n"),
    case(name="digits beyond 32 bits keep the low 32 bits", stdin="4294967297 x -2147483649\n",
         stdout=out(1, ord("x"), 2147483647)),
    case(name="a megabyte of digits", stdin="1" * 1000000 + "\nx\n2\n",
         stdout=out(wrapped("1" * 1000000), ord("x"), 2)),
    case(name="letters where a number is asked: asked again", stdin="abc\n12\nx\nfoo 9\n\n34\n",
         stdout=out(12, ord("x"), 34, asked1=2, asked2=2)),
    case(name="a megabyte line of letters is dropped", stdin="q" * 1000000 + "\n3\nx\n4\n",
         stdout=out(3, ord("x"), 4, asked1=2)),
    # 82 A0 is あ: the character takes its lead byte, the trail byte is no number
    case(name="full-width character split by the character read", stdin=b"1\n\x82\xa0\n2\n",
         stdout=out(1, 0x82, 2, asked2=2)),
    case(name="byte 0xFF as the character", stdin=b"1 \xff 2\n", stdout=out(1, 0xff, 2)),
    # once the input has ended no prompt comes; what was not read stays 0
    case(name="end of input at once: every value 0", stdin="", stdout=out(0, 0, 0, asked_ch=0, asked2=0)),
    case(name="end of input after the first number", stdin="12\n", stdout=out(12, 0, 0, asked2=0)),
    case(name="a first number that ends the input", stdin="12", stdout=out(12, 0, 0, asked_ch=0, asked2=0)),
    case(name="end of input after a bad second number", stdin="12 x y\n", stdout=out(12, ord("x"), 0, asked2=2)),
    case(name="a bad last line is not asked again", stdin="12 x y", stdout=out(12, ord("x"), 0)),
    case(name="a bad first line that ends the input", stdin="abc",
         stdout=out(0, 0, 0, asked_ch=0, asked2=0)),
]
