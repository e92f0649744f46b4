HEAD = "文字列を3つ入力してください。\n"


def longest(word):
    return HEAD + 'いちばん長い文字列は"%s"です。\n' % word


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("the first is the longest", "abcd\nab\nabc\n", longest("abcd")),
    ("the second is the longest", "ab abcd abc\n", longest("abcd")),
    ("the third is the longest", "ab abc abcd\n", longest("abcd")),
    ("three words of one length print the first", "abc def ghi\n", longest("abc")),
    ("the second and the third tie as the longest", "a bcd efg\n", longest("bcd")),
    ("the first and the third tie", "abc d efg\n", longest("abc")),
    ("three Japanese characters (6 bytes) beat five ASCII letters",
     "abcde\nあいう\nxyz\n", longest("あいう")),
    ("a word of 150 bytes gives 99 bytes, then 51, then the next word",
     "w" * 150 + "\nshort\n", longest("w" * 99)),
    ("end of input after one word", "word", longest("word")),
    ("end of input at once", "", longest("")),
]]
