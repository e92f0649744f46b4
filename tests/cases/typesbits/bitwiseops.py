HEAD = "0 ～ 4294967295 の整数を2つ入力してください。\n"


def lines(x, y):
    return ("%u(%#x) AND %u(%#x) = %#x\n" % (x, x, y, y, x & y)
            + "%u(%#x) OR  %u(%#x) = %#x\n" % (x, x, y, y, x | y)
            + "%u(%#x) XOR %u(%#x) = %#x\n" % (x, x, y, y, x ^ y))


CASES = [
    case(name="12 and 10",
         stdin="12\n10\n",
         stdout=HEAD + "＞ ＞ "
         "12(0xc) AND 10(0xa) = 0x8\n"
         "12(0xc) OR  10(0xa) = 0xe\n"
         "12(0xc) XOR 10(0xa) = 0x6\n"),
    case(name="0 and 0 print 0x0", stdin="0\n0\n",
         stdout=HEAD + "＞ ＞ "
         "0(0x0) AND 0(0x0) = 0x0\n"
         "0(0x0) OR  0(0x0) = 0x0\n"
         "0(0x0) XOR 0(0x0) = 0x0\n"),
    case(name="largest unsigned and 1", stdin="4294967295\n1\n",
         stdout=HEAD + "＞ ＞ " + lines(4294967295, 1)),
    case(name="both values on one line", stdin="2863311530 1431655765\n",
         stdout=HEAD + "＞ ＞ " + lines(0xaaaaaaaa, 0x55555555)),
    case(name="words that are not numbers are dropped and asked again",
         stdin="x\n6\ny\n3\n", stdout=HEAD + "＞ ＞ ＞ ＞ " + lines(6, 3)),
    # once the input has ended, the second value is not asked for
    case(name="end of input before the first value", stdin="", stdout=HEAD + "＞ " + lines(0, 0)),
    case(name="end of input right after the first value", stdin="9", stdout=HEAD + "＞ " + lines(9, 0)),
    case(name="a word and then the end of input", stdin="x", stdout=HEAD + "＞ " + lines(0, 0)),
    case(name="end of input before the second value", stdin="9\n", stdout=HEAD + "＞ ＞ " + lines(9, 0)),
]
