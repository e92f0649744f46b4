def out(ch, dec, hexa, fl, db, retries=(0, 0, 0), asked=5):
    """ch is the character's byte; retries count the prompts asked again
    for the decimal, the float and the double; asked counts the five
    prompts that come before the input ends."""
    code = ch - 256 if ch >= 0x80 else ch
    prompts = ["10進入力＞ " * (1 + retries[0]), "16進入力＞ ",
               "float入力＞ " * (1 + retries[1]), "double入力＞ " * (1 + retries[2])]
    prompts = [p if n < asked - 1 else "" for n, p in enumerate(prompts)]
    return ("１文字入力＞ １文字出力：".encode("cp932") + (b"\r\n" if ch == 10 else bytes([ch])) + b"\r\n"
            + ("10進出力：%d\n16進出力：%x\n" % (code, code & 0xffffffff)
               + prompts[0]
               + "10進出力：%d\n16進出力：%x\n" % (dec, dec & 0xffffffff)
               + prompts[1]
               + "10進出力：%d\n16進出力：%x\n" % (hexa, hexa & 0xffffffff)
               + prompts[2] + "float出力：%s\n" % fl
               + prompts[3] + "double出力：%s\n" % db)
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
    # once the input has ended no prompt comes; what was not read stays 0
    case(name="end of input at the first prompt: every value 0", stdin="",
         stdout=out(0, 0, 0, "0.000000", "0.000000", asked=1)),
    case(name="end of input at the hexadecimal prompt", stdin="A\n7\n",
         stdout=out(ord("A"), 7, 7, "0.000000", "0.000000", asked=3)),
    case(name="a decimal answer that ends the input: no hexadecimal prompt", stdin="A\n7",
         stdout=out(ord("A"), 7, 7, "0.000000", "0.000000", asked=2)),
    case(name="a last line of letters at the decimal prompt is not asked again", stdin="A\nabc",
         stdout=out(ord("A"), 0, 0, "0.000000", "0.000000", asked=2)),
    case(name="a last line of letters at the float prompt is not asked again", stdin="A\n1\n2\nx",
         stdout=out(ord("A"), 1, 2, "0.000000", "0.000000", asked=4)),
]
