ASK = "文字列を入力してください。＞ "


def out(word):
    """The prompt and the echo of the bytes stored."""
    return ASK.encode("cp932") + "入力文字列 = ".encode("cp932") + word + b"\r\n"


CASES = [
    case(name="hello world echoes hello", stdin="  hello world\n", stdout=out(b"hello")),
    case(name="a word of 120 letters keeps its first 99", stdin="z" * 120 + "\n", stdout=out(b"z" * 99)),
    # the limit counts bytes: 49 characters and the lead byte of the 50th
    case(name="a word of 50 full-width characters", stdin="語" * 50 + "\n",
         stdout=out(("語" * 50).encode("cp932")[:99])),
    case(name="a full-width blank does not end the word", stdin="\t春　夏\n", stdout=out("春　夏".encode("cp932"))),
    case(name="a megabyte word", stdin="w" * 1000000, stdout=out(b"w" * 99)),
    case(name="bytes 0x80 to 0xFF", stdin=b"\n" + bytes(range(0xff, 0x7f, -1)) + b"\n",
         stdout=out(bytes(range(0xff, 0xff - 99, -1)))),
    case(name="Ctrl+Z ends the word", stdin=b"abc\x1adef\n", stdout=out(b"abc")),
    case(name="end of input at the prompt", stdin="", stdout=out(b"")),
]
