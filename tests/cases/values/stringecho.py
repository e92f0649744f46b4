ASK = "文字列を入力してください。＞ "


def out(word):
    """word: the bytes echoed."""
    return ASK.encode("cp932") + "入力文字列 = ".encode("cp932") + word + b"\r\n"


CASES = [
    case(name="the word ends at a blank", stdin="hello world\n", stdout=out(b"hello")),
    case(name="blanks, tabs and empty lines before the word are skipped", stdin="\n\n  \thello\n",
         stdout=out(b"hello")),
    case(name="a full-width blank is part of the word", stdin="春　夏 秋\n", stdout=out("春　夏".encode("cp932"))),
    case(name="a word of exactly 99 bytes", stdin="b" * 99 + "\n", stdout=out(b"b" * 99)),
    # longer than the array: its first 99 bytes are kept
    case(name="a word of 120 letters", stdin="a" * 120 + "\n", stdout=out(b"a" * 99)),
    case(name="a word of a megabyte", stdin="m" * 1000000 + "\n", stdout=out(b"m" * 99)),
    # 0x80 and 0xA1 to 0xDF are characters of one byte; byte 99 is E2, the
    # first byte of the pair E2 E3, so the word keeps 98 bytes
    case(name="bytes 0x80 to 0xFF are no white space", stdin=bytes(range(0x80, 0x100)) + b" x\n",
         stdout=out(bytes(range(0x80, 0x80 + 98)))),
    case(name="a cut after 99 bytes inside a full-width character keeps 98",
         stdin="あ" * 50 + "\n", stdout=out(("あ" * 49).encode("cp932"))),
    case(name="a cut after 99 bytes between characters keeps 99",
         stdin="a" + "あ" * 50 + "\n", stdout=out(("a" + "あ" * 49).encode("cp932"))),
    case(name="a cut inside a character at the end of input", stdin="xy" + "漢" * 60,
         stdout=out(("xy" + "漢" * 48).encode("cp932"))),
    case(name="a word of 99 bytes that ends in a lone first byte is not cut",
         stdin=b"a" * 98 + b"\x82 x\n", stdout=out(b"a" * 98 + b"\x82")),
    case(name="a lone lead byte at the end of input", stdin=b"abc\x82", stdout=out(b"abc\x82")),
    case(name="end of input before any word", stdin=" \n\n", stdout=out(b"")),
]
