def prompts(n=7):
    return "".join("%d番目 ＞ " % i for i in range(n))


def result(values):
    return "入れ替え後\n" + "".join("array[%d] = %d\n" % (i, v) for i, v in enumerate(values))


CASES = [
    case(name="1 to 7 come out reversed", stdin="1\n2\n3\n4\n5\n6\n7\n",
         stdout=prompts() + result([7, 6, 5, 4, 3, 2, 1])),
    case(name="negative numbers and int limits, all on one line",
         stdin="-1 -2147483648 30 0 2147483647 -6 4294967297\n",
         stdout=prompts() + result([1, -6, 2147483647, 0, 30, -2147483648, -1])),
    case(name="a word is dropped and its request repeated", stdin="1\n2\nthree\n3\n4\n5\n6\n7\n",
         stdout="0番目 ＞ 1番目 ＞ 2番目 ＞ 2番目 ＞ 3番目 ＞ 4番目 ＞ 5番目 ＞ 6番目 ＞ "
                + result([7, 6, 5, 4, 3, 2, 1])),
    # the input ending before the seventh number ends the program: nothing is reversed
    case(name="end of input after three numbers", stdin="1\n2\n3\n", stdout=prompts(4)),
    case(name="a third number that ends the input", stdin="1\n2\n3", stdout=prompts(3)),
    case(name="a last line that is no number", stdin="1\n2\nthree", stdout=prompts(3)),
    case(name="end of input at once", stdin="", stdout=prompts(1)),
    case(name="a seventh number that ends the input is still reversed", stdin="1 2 3 4 5 6 7",
         stdout=prompts() + result([7, 6, 5, 4, 3, 2, 1])),
    case(name="bytes 0x80 to 0xFF are not numbers", stdin=b"\x80\x9f\xe0\xff\n8\n\x81\x40\n9\n1 2 3 4 5\n",
         stdout="0番目 ＞ 0番目 ＞ 1番目 ＞ 1番目 ＞ 2番目 ＞ 3番目 ＞ 4番目 ＞ 5番目 ＞ 6番目 ＞ "
                + result([5, 4, 3, 2, 1, 9, 8])),
]
