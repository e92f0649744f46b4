MENU = ("メニューを選択してください。\n"
        "*** メニュー ***\n"
        "1．日替わり定食\n"
        "2．麺（タンメン）\n"
        "3．どんぶり（親子丼）\n"
        "1～3？ ＞ ")

def result(n):
    return "選択したメニューは%d番です。\n" % n

CASES = [
    case(name="0, 4 and -1 ask again with the whole menu", stdin="0\n4\n-1\n2\n",
         stdout=MENU * 4 + result(2)),
    case(name="3 at once", stdin="3\n", stdout=MENU + result(3)),
    case(name="1 at once", stdin="1\n", stdout=MENU + result(1)),
    case(name="a word is dropped and the menu shown again", stdin="ramen\n2\n", stdout=MENU * 2 + result(2)),
    case(name="a word after a number out of range", stdin="9\nx\n1\n", stdout=MENU * 3 + result(1)),
    case(name="4294967298 is 2 in its low 32 bits", stdin="4294967298\n", stdout=MENU + result(2)),
    case(name="end of input before any choice ends without a result", stdin="", stdout=MENU),
    case(name="end of input after numbers out of range", stdin="5\n0\n", stdout=MENU * 3),
    # once the input has ended, the menu is not shown again
    case(name="end of input after a word", stdin="x", stdout=MENU),
    case(name="end of input right after a number out of range", stdin="5\n0", stdout=MENU * 2),
    case(name="a choice without a line end is taken", stdin="3", stdout=MENU + result(3)),
]
