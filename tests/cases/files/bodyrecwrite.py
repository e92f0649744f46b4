R = "氏名 身長 体重を入力してください。（終了条件：Ctrl+Z）\n"


def line(name, height, weight):
    """One line of body.txt: the name padded with blanks to 20 bytes."""
    pad = " " * max(0, 20 - len(name.encode("cp932")))
    return "氏名：%s%s　身長：%s　体重：%s\n" % (name, pad, height, weight)


CASES = [
    case(name="end of input at once leaves an empty body.txt", stdin="", stdout=R,
         expect_files={"body.txt": b""}),
    case(name="Ctrl+Z at once", stdin=b"\x1a", stdout=R, expect_files={"body.txt": b""}),
    case(name="names padded to 20 bytes, values in five places with one decimal",
         stdin="山田花子 170 5\nabcdefghijklmnopqrs 1234.5 65.25\n",
         stdout=R,
         expect_files={"body.txt": line("山田花子", "170.0", "  5.0")
                       + line("abcdefghijklmnopqrs", "1234.5", " 65.2")}),
    case(name="sets may span lines, and one line may hold several",
         stdin="a\n160.5\n\t50 b 150 40.25\r\nc 1 2",
         stdout=R,
         expect_files={"body.txt": line("a", "160.5", " 50.0") + line("b", "150.0", " 40.2")
                       + line("c", "  1.0", "  2.0")}),
    case(name="a Ctrl+Z byte ends the input", stdin=b"a 1 2\n\x1ab 3 4\n", stdout=R,
         expect_files={"body.txt": line("a", "  1.0", "  2.0")}),
    case(name="letters for a number: the line is dropped and the request comes again",
         stdin="taro abc 60\nhana 150 45\n", stdout=R + R,
         expect_files={"body.txt": line("hana", "150.0", " 45.0")}),
    case(name="a name longer than 19 bytes: the line is dropped and the request comes again",
         stdin="x" * 5000 + " 170 60\nhana 150 45\n", stdout=R + R,
         expect_files={"body.txt": line("hana", "150.0", " 45.0")}),
    case(name="input that ends after the name writes nothing for it",
         stdin="hana 150 45\ntaro 170", stdout=R,
         expect_files={"body.txt": line("hana", "150.0", " 45.0")}),
    # the input has ended with the dropped line: no request comes again
    case(name="letters for a number and then the end of input",
         stdin="hana 150 45\ntaro abc", stdout=R,
         expect_files={"body.txt": line("hana", "150.0", " 45.0")}),
    case(name="bytes from 0x80 in a name are written as they are",
         stdin=b"\x80\xa0\xff 1 2\n", stdout=R,
         expect_files={"body.txt": "氏名：".encode("cp932") + b"\x80\xa0\xff" + b" " * 17
                       + "　身長：  1.0　体重：  2.0\r\n".encode("cp932")}),
]
