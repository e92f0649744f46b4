ASK = "西暦を入力してください。＞ "

def leap(y):
    return "%d年は閏年です。\n" % y

def common(y):
    return "%d年は閏年ではありません。\n" % y

CASES = [case(name="year %d" % y, stdin="%d\n" % y, stdout=ASK + line(y))
         for y, line in [
    (2000, leap), (1600, leap), (2024, leap), (0, leap), (-4, leap), (-400, leap),
    (1900, common), (2100, common), (2023, common), (-100, common), (1, common),
    (-2147483648, leap),           # % 100 gives -48: divisible by 4, not by 100
    (2147483647, common),
]] + [
    case(name="a word is dropped and the year asked again", stdin="two thousand\n2000\n",
         stdout=ASK + ASK + leap(2000)),
    case(name="end of input before a year: the year stays 0", stdin="", stdout=ASK + leap(0)),
    case(name="a word and then the end of input: the year is not asked again", stdin="abc",
         stdout=ASK + leap(0)),
]
