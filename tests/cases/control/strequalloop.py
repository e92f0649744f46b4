HEAD = "文字列を2個入力してください。\n＞ ＞ "
SAME = HEAD + "等しい文字列を入力しました。\n"
DIFF = HEAD + "異なる文字列を入力しました。\n"
ONE = "文字列を2個入力してください。\n＞ "   # the input ended before the second prompt

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("equal words", "hello\nhello\n", SAME),
    ("abc against abcd differs", "abc\nabcd\n", DIFF),
    ("abcd against abc differs", "abcd\nabc\n", DIFF),
    ("ABC against abc differs", "ABC abc\n", DIFF),
    ("a difference at the first byte", "abc\nxbc\n", DIFF),
    ("Shift_JIS words equal byte by byte", "トマト\nトマト\n", SAME),
    ("Shift_JIS words that differ", "トマト\nトルコ\n", DIFF),
    ("a long word is cut after 99 bytes and its rest is the second word",
     "b" * 198 + "\n", SAME),
    ("the rest of a long word is shorter than its first 99 bytes",
     "b" * 150 + "\n", DIFF),
    ("end of input before both words: two empty words", "", ONE + "等しい文字列を入力しました。\n"),
    ("end of input before the second word", "abc\n", DIFF),
    # once the input has ended no prompt comes
    ("a first word that ends the input: no second prompt", "abc", ONE + "異なる文字列を入力しました。\n"),
]]
