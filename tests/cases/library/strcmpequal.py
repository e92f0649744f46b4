HEAD = "文字列を2つ入力してください。\n"
SAME = HEAD + "2つの文字列は等しいです。\n"
DIFF = HEAD + "2つの文字列は等しくありません。\n"

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("abc and abc are equal", "abc\nabc\n", SAME),
    ("abc and ABC are not", "abc ABC\n", DIFF),
    ("abc and abcd are not", "abc abcd\n", DIFF),
    ("Shift_JIS words equal", "漢字表\n漢字表\n", SAME),
    ("Shift_JIS words that differ in the trail byte", "ア\nイ\n", DIFF),
    ("a first word of 25 bytes: its first 19 bytes against its last 6",
     "abcdefghijklmnopqrstuvwxy\nabcdefghijklmnopqrs\n", DIFF),
    ("a word of 38 bytes splits into two equal halves", "k" * 38 + "\n", SAME),
    ("end of input after the first word", "abc\n", DIFF),
    ("end of input at once: two empty words", "", SAME),
]]
