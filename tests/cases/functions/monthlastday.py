ASK = "西暦を入力してください。＞ 月を入力してください。＞ "

def line(y, m, last):
    return "%d年%d月の最終日は%d日です。\n" % (y, m, last)

CASES = [case(name="%d-%d" % (y, m), stdin="%d\n%d\n" % (y, m), stdout=ASK + line(y, m, last))
         for y, m, last in [
    (2000, 2, 29),
    (1900, 2, 28),
    (2100, 2, 28),
    (2024, 2, 29),
    (2023, 2, 28),
    (-4, 2, 29),
    (2024, 4, 30),
    (2023, 12, 31),
    (2023, 1, 31),
    (2023, 6, 30),
    (2023, 11, 30),
    (2023, 0, 0),
    (2023, 13, 0),
    (2023, -1, 0),
    (2023, -2147483648, 0),
]] + [
    case(name="words are dropped and asked again", stdin="abc\n2000\n二月\n2\n",
         stdout="西暦を入力してください。＞ " * 2 + "月を入力してください。＞ " * 2 + line(2000, 2, 29)),
    case(name="end of input at the month: it stays 0", stdin="2024\n", stdout=ASK + line(2024, 0, 0)),
    # once the input has ended, the month is not asked for
    case(name="end of input right after the year", stdin="2024",
         stdout="西暦を入力してください。＞ " + line(2024, 0, 0)),
    case(name="a word for the year and then the end of input", stdin="abc",
         stdout="西暦を入力してください。＞ " + line(0, 0, 0)),
]
