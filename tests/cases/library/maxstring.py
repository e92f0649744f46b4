P = "文字列を入力してください。＞ "


def result(word, prompts=5):
    return P * prompts + 'いちばん大きな文字列は"%s"です。\n' % word


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("apple beats Banana: lower case after upper case", "Banana\napple\nApple\nCat\nB\n", result("apple")),
    ("abcd beats abc", "abc\nabcd\nab\na\nabc\n", result("abcd")),
    ("the largest can come last", "a\nb\nc\nd\ne\n", result("e")),
    ("a Japanese word beats every ASCII word", "zzz\nあ\n~~~\nzz\ny\n", result("あ")),
    ("digits sort before letters", "9\n10\nA\n99\n0\n", result("A")),
    ("five equal words", "same same same same same\n", result("same")),
    ("the fifth word without a line end", "a\nb\nc\nd\ne", result("e")),
    # the input ending before the fifth word ends the program: no result
    ("end of input after two words", "abc\nxyz\n", P * 3),
    ("end of input right after the second word: no further prompt", "abc\nxyz", P * 2),
    ("end of input at once", "", P),
]]
