Y = "西暦を入力してください。＞ "
M = "月を入力してください。＞ "
D = "日を入力してください。＞ "
ASK = Y + M + D

def line(y, m, d, w):
    return "%d年%d月%d日は%s曜日です。\n" % (y, m, d, w)

CASES = [case(name="%d-%d-%d" % (y, m, d), stdin="%d\n%d\n%d\n" % (y, m, d), stdout=ASK + line(y, m, d, w))
         for y, m, d, w in [
    (2000, 1, 1, "土"),
    (2024, 2, 29, "木"),
    (2023, 12, 31, "日"),
    (1, 1, 1, "月"),
    (2000, 2, 29, "火"),
    (2000, 3, 1, "水"),
    (1900, 1, 1, "月"),
    (1900, 2, 28, "水"),
    (1900, 3, 1, "木"),
    (2100, 3, 1, "月"),
    (2000, 13, 1, "月"),           # taken as January 2001, shown as typed
    (2000, 3, 0, "火"),            # taken as 29 February 2000
    (-8, 3, 1, "日"),
]] + [
    case(name="a negative sum gives a remainder below 0: nothing is printed",
         stdin="-10\n3\n1\n", stdout=ASK),
    case(name="words are dropped and asked again at each prompt", stdin="x\n2024\ny\n2\nz\n29\n",
         stdout=Y + Y + M + M + D + D + line(2024, 2, 29, "木")),
    case(name="all three on one line", stdin="2023 12 31\n", stdout=ASK + line(2023, 12, 31, "日")),
    # 0, 0, 0 sums to 1: Monday
    # once the input has ended, nothing is asked for again
    case(name="end of input before any value: all stay 0", stdin="", stdout=Y + line(0, 0, 0, "月")),
    case(name="a word for the month and then the end of input", stdin="2024\ny",
         stdout=Y + M + line(2024, 0, 0, "水")),
    case(name="end of input after the month's line end", stdin="2024\n2\n",
         stdout=ASK + line(2024, 2, 0, "水")),
    # year - 1 and 5 * y wrap; the sum wraps below 0 and leaves -3: nothing printed
    case(name="extreme values wrap without a fault", stdin="-2147483648\n1\n2147483647\n", stdout=ASK),
]
