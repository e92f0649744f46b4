HEAD = "整数値を入力してください（終了条件：負の整数）\n＞ "

CASES = [
    case(name="10 20 0 -5: totals 10 30 30; 0 is added; the negative ends it silently",
         stdin="10\n20\n0\n-5\n",
         stdout=HEAD + "合計 = 10\n＞ 合計 = 30\n＞ 合計 = 30\n＞ "),
    case(name="a negative first number prints no total", stdin="-1\n", stdout=HEAD),
    case(name="the negative ends it even with more input behind",
         stdin="7 -2 9\n", stdout=HEAD + "合計 = 7\n＞ "),
    case(name="the total wraps modulo 2^32",
         stdin="2147483647\n1\n-1\n",
         stdout=HEAD + "合計 = 2147483647\n＞ 合計 = -2147483648\n＞ "),
    case(name="a number outside int keeps its low 32 bits (4294967301 is 5)",
         stdin="4294967301\n-1\n", stdout=HEAD + "合計 = 5\n＞ "),
    case(name="the end of input ends it like a negative number", stdin="3\n", stdout=HEAD + "合計 = 3\n＞ "),
    case(name="no input at all", stdin="", stdout=HEAD),
    case(name="Ctrl+Z ends the input", stdin=b"4\r\n\x1a5\r\n", stdout=HEAD + "合計 = 4\n＞ "),
    case(name="a line that is not a number is dropped and asked again",
         stdin="abc def\n4\nxyz\n", stdout=HEAD + "＞ 合計 = 4\n＞ ＞ "),
    case(name="bytes 0x80 to 0xFF are not a number",
         stdin=b"\x82\xa0\xff\x80\n2\n-1\n", stdout=HEAD + "＞ 合計 = 2\n＞ "),
    # once the input has ended no prompt comes
    case(name="a number that ends the input: no further prompt", stdin="3", stdout=HEAD + "合計 = 3\n"),
    case(name="a last line that is not a number", stdin="3\nxyz", stdout=HEAD + "合計 = 3\n＞ "),
    case(name="a first line of letters that ends the input", stdin="abc", stdout=HEAD),
]
