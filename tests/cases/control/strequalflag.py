HEAD = "同じ長さの文字列を2つ入力してください。\n＞ ＞ "
SAME = HEAD + "等しい文字列を入力しました。\n"
DIFF = HEAD + "異なる文字列を入力しました。\n"
ONE = "同じ長さの文字列を2つ入力してください。\n＞ "   # the input ended before the second prompt

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("abc and abc are equal", "abc\nabc\n", SAME),
    ("abc and abd differ at the last byte", "abc\nabd\n", DIFF),
    ("abc and xbc differ at the first byte", "abc xbc\n", DIFF),
    ("only the first word's length counts: abc and abcdef are equal", "abc\nabcdef\n", SAME),
    ("abcdef and abc differ at the NUL of abc", "abcdef\nabc\n", DIFF),
    ("upper and lower case differ", "ABC\nabc\n", DIFF),
    ("Shift_JIS words, byte by byte", "あいう\nあいう\n", SAME),
    ("Shift_JIS words that differ in a trail byte", "あい\nあう\n", DIFF),
    ("the rest of a long first word is the second word: 99 a's against 51 a's",
     "a" * 150 + "\n", DIFF),
    ("the rest of a long first word is the second word: equal when it covers the first",
     "a" * 99 + "a" * 100 + "\n", SAME),
    ("end of input before the first word: two empty words", "", ONE + "等しい文字列を入力しました。\n"),
    ("end of input before the second word", "abc\n", DIFF),
    # once the input has ended no prompt comes
    ("a first word that ends the input: no second prompt", "abc", ONE + "異なる文字列を入力しました。\n"),
]]
