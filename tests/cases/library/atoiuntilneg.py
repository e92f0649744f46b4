HEAD = "整数値を入力してください。（終了条件：負の値）\n"
P = "＞ "


def echoes(*numbers):
    return "".join(P + "%dが入力されました。\n" % n for n in numbers)


CASES = [
    case(name="-1 at once is echoed and ends the list", stdin="-1\n5\n", stdout=HEAD + echoes(-1)),
    case(name="0, -0 and words without a digit are 0 and go on",
         stdin="0\n-0\nabc\n-5\n", stdout=HEAD + echoes(0, 0, 0, -5)),
    case(name="the number ends at the first byte that is not a digit",
         stdin="12abc\n+7\n3.9\n-2x\n", stdout=HEAD + echoes(12, 7, 3, -2)),
    case(name="full-width digits are not digits", stdin="１２\n-1\n", stdout=HEAD + echoes(0, -1)),
    case(name="words on one line are taken one by one, each after its prompt",
         stdin="5 6\t7 -8 9\n", stdout=HEAD + echoes(5, 6, 7, -8)),
    # 23 bytes: 19 are taken, then the 4 left over.
    case(name="a word of more than 19 bytes is read in pieces",
         stdin="000000000000000000712-5\n-1\n", stdout=HEAD + echoes(7, 12, -1)),
    case(name="end of input before a negative value ends the list",
         stdin="4\n5\n", stdout=HEAD + echoes(4, 5) + P),
    case(name="end of input right after a number: no further prompt",
         stdin="4\n5", stdout=HEAD + echoes(4, 5)),
    case(name="no input at all", stdin="", stdout=HEAD + P),
]
