HEAD = "数字を入力してください。（終了条件：Ctrl+Z）\n"


def counts(*c):
    return HEAD + "\n入力した数字の個数\n" + "".join("%d : %d個入力\t" % (d, c[d]) for d in range(10))


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("a1b22 counts one 1 and two 2", "a1b22", counts(0, 1, 2, 0, 0, 0, 0, 0, 0, 0)),
    ("every digit over several lines",
     "0123456789\n9 8 7\n99/:\n", counts(1, 1, 1, 1, 1, 1, 1, 2, 2, 4)),
    ("full-width digits are not counted", "０１２3\n", counts(0, 0, 0, 1, 0, 0, 0, 0, 0, 0)),
    ("end of input at once gives ten zeros", "", counts(0, 0, 0, 0, 0, 0, 0, 0, 0, 0)),
    ("Ctrl+Z ends the input", b"12\r\n3\x1a456\n", counts(0, 1, 1, 1, 0, 0, 0, 0, 0, 0)),
]]
