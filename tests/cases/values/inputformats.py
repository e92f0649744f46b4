def out(ch, dec, hexa, fl, db, retries=(0, 0, 0)):
    """ch is the character's byte; retries count the prompts asked again
    for the decimal, the float and the double."""
    code = ch - 256 if ch >= 0x80 else ch
    return ("１文字入力＞ １文字出力：".encode("cp932") + (b"\r\n" if ch == 10 else bytes([ch])) + b"\r\n"
            + ("10進出力：%d\n16進出力：%x\n" % (code, code & 0xffffffff)
               + "10進入力＞ " * (1 + retries[0])
               + "10進出力：%d\n16進出力：%x\n" % (dec, dec & 0xffffffff)
               + "16進入力＞ "
               + "10進出力：%d\n16進出力：%x\n" % (hexa, hexa & 0xffffffff)
               + "float入力＞ " * (1 + retries[1]) + "float出力：%s\n" % fl
               + "double入力＞ " * (1 + retries[2]) + "double出力：%s\n" % db)
            .replace("\n", "\r\n").encode("cp932"))


CASES = [
    case(name="A, -1, ff, 12345.678 as float and as double", stdin="A\n-1\nff\n12345.678\n12345.678\n",
         stdout=out(ord("A"), -1, 255, "12345.677734", "12345.678000")),
    case(name="all on one line; upper-case hexadecimal", stdin="a 100 A 0.5 -2.25\n",
         stdout=out(ord("a"), 100, 10, "0.500000", "-2.250000")),
    case(name="Enter alone at the first prompt is the newline", stdin="\n7\n7\n1\n1\n",
         stdout=out(10, 7, 7, "1.000000", "1.000000")),
    # the hexadecimal read finds no digit: the number keeps the decimal value
    case(name="no hexadecimal digit: both lines show the decimal value", stdin="A\n42\ng\n1.5\n2.5\n",
         stdout=out(ord("A"), 42, 42, "1.500000", "2.500000")),
    case(name="letters for the decimal, the float and the double are asked again",
         stdin="A\nabc\n12\n1\nx\n2\n?\n3\n",
         stdout=out(ord("A"), 12, 1, "2.000000", "3.000000", retries=(1, 1, 1))),
    case(name="lead byte 0x82 as the character; its trail byte is dropped",
         stdin=b"\x82\xa0\n5\n5\n5\n5\n",
         stdout=out(0x82, 5, 5, "5.000000", "5.000000", retries=(1, 0, 0))),
    case(name="a megabyte line after the character", stdin="Q" + "z" * 1000000 + "\n5\n6\n7\n8\n",
         stdout=out(ord("Q"), 5, 6, "7.000000", "8.000000", retries=(1, 0, 0))),
    case(name="end of input at the first prompt: every value 0", stdin="",
         stdout=out(0, 0, 0, "0.000000", "0.000000")),
    case(name="end of input at the hexadecimal prompt", stdin="A\n7\n",
         stdout=out(ord("A"), 7, 7, "0.000000", "0.000000")),
]
