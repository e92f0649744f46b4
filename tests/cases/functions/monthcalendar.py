import datetime

ASK = "西暦を入力してください。＞ 月を入力してください。＞ "
HEAD = " 日 月 火 水 木 金 土\n---------------------\n"

def calendar(year, month, first, last):
    text = "  ** %d年%d月 **\n" % (year, month) + HEAD + "   " * max(first, 0)
    for d in range(1, last + 1):
        text += " %2d" % d
        if (first + d) % 7 == 0:      # Python's % is never negative, so -2 + 2 -> 0 as in C
            text += "\n"
    return text

def month(year, month, last):
    first = (datetime.date(year, month, 1).weekday() + 1) % 7
    return case(name="%d-%d" % (year, month), stdin="%d\n%d\n" % (year, month),
                stdout=ASK + calendar(year, month, first, last))

CASES = [
    case(name="February 2024 written out",
         stdin="2024\n2\n",
         stdout=ASK + "  ** 2024年2月 **\n" + HEAD +
                "              1  2  3\n"
                "  4  5  6  7  8  9 10\n"
                " 11 12 13 14 15 16 17\n"
                " 18 19 20 21 22 23 24\n"
                " 25 26 27 28 29"),
    case(name="September 2023 ends on a Saturday: the output ends with a newline",
         stdin="2023\n9\n",
         stdout=ASK + "  ** 2023年9月 **\n" + HEAD +
                "                 1  2\n"
                "  3  4  5  6  7  8  9\n"
                " 10 11 12 13 14 15 16\n"
                " 17 18 19 20 21 22 23\n"
                " 24 25 26 27 28 29 30\n"),
    case(name="October 2023 starts on a Sunday: no empty cells",
         stdin="2023\n10\n",
         stdout=ASK + "  ** 2023年10月 **\n" + HEAD +
                "  1  2  3  4  5  6  7\n"
                "  8  9 10 11 12 13 14\n"
                " 15 16 17 18 19 20 21\n"
                " 22 23 24 25 26 27 28\n"
                " 29 30 31"),
    month(2000, 2, 29),
    month(1900, 2, 28),
    month(2100, 2, 28),
    month(2021, 2, 28),               # starts on a Monday, ends on a Sunday
    month(2023, 12, 31),
    month(2024, 1, 31),
    case(name="month 13: the head and the empty cells only", stdin="2000\n13\n",
         stdout=ASK + "  ** 2000年13月 **\n" + HEAD + "   "),
    case(name="year -10, month 3: first is -2, rows break after 2, 9, 16, 23 and 30",
         stdin="-10\n3\n",
         stdout=ASK + "  ** -10年3月 **\n" + HEAD +
                "  1  2\n"
                "  3  4  5  6  7  8  9\n"
                " 10 11 12 13 14 15 16\n"
                " 17 18 19 20 21 22 23\n"
                " 24 25 26 27 28 29 30\n"
                " 31"),
    case(name="words are dropped and asked again", stdin="x\n2023\ny\n10\n",
         stdout="西暦を入力してください。＞ " * 2 + "月を入力してください。＞ " * 2 +
                calendar(2023, 10, 0, 31)),
    # year 0, month 0: the weekday sum is 2, the month has no days
    # once the input has ended, the month is not asked for
    case(name="end of input before any value: year and month stay 0", stdin="",
         stdout="西暦を入力してください。＞ " + "  ** 0年0月 **\n" + HEAD + "      "),
    case(name="a word for the year and then the end of input", stdin="x",
         stdout="西暦を入力してください。＞ " + "  ** 0年0月 **\n" + HEAD + "      "),
]
