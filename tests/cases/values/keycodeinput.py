ASK = "AキーとEnterキーを押してください。＞ "


def out(first, second, retries=0, asked=True):
    """asked: the second prompt comes (the input had not ended before it)."""
    return (ASK + "入力データを10進表示 :%d\n" % first
            + ("\n" + ASK + ASK * retries if asked else "") + "入力データを10進表示 :%d\n" % second)


CASES = [
    case(name="A and Enter twice: the code of A, then A as hexadecimal", stdin="A\nA\n", stdout=out(65, 10)),
    case(name="Enter alone is the newline; lower-case hexadecimal", stdin="\nff\n", stdout=out(10, 255)),
    case(name="typed as CR LF: the CR is never read", stdin="\r\nff\r\n", stdout=out(10, 255)),
    case(name="AB answers both reads at once", stdin="AB\n", stdout=out(65, 11)),
    case(name="answers without a newline", stdin="A1f", stdout=out(65, 31)),
    # 0x82 is the lead byte of あ (82 A0); its trail byte is no hexadecimal digit
    case(name="lead byte prints negative; the rest of the line is dropped",
         stdin=b"\x82\xa0\n1f\n", stdout=out(-126, 31, retries=1)),
    case(name="byte 0xFF as the key", stdin=b"\xff\n7\n", stdout=out(-1, 7)),
    case(name="not hexadecimal: asked again until a number", stdin="A\nxyz\n\n  g1\n2A\n",
         stdout=out(65, 42, retries=2)),
    case(name="a line of a megabyte of letters is dropped", stdin="z" * 1000000 + "\nA\n",
         stdout=out(122, 10, retries=1)),
    case(name="end of input at the first prompt: no second prompt", stdin="", stdout=out(0, 0, asked=False)),
    case(name="end of input at the second prompt", stdin="A", stdout=out(65, 0)),
    case(name="Ctrl+Z ends the input", stdin="A\x1a\n5\n", stdout=out(65, 0)),
    case(name="end of input after a bad answer", stdin="A\ng\n", stdout=out(65, 0, retries=1)),
    case(name="a bad last line without a newline is not asked again", stdin="A\ng", stdout=out(65, 0)),
]
