TABLE = ("   * * * 九九の表 * * *\n"
         "   |  1  2  3  4  5  6  7  8  9\n"
         "--------------------------------\n"
         "1  |  1  2  3  4  5  6  7  8  9\n"
         "2  |  2  4  6  8 10 12 14 16 18\n"
         "3  |  3  6  9 12 15 18 21 24 27\n"
         "4  |  4  8 12 16 20 24 28 32 36\n"
         "5  |  5 10 15 20 25 30 35 40 45\n"
         "6  |  6 12 18 24 30 36 42 48 54\n"
         "7  |  7 14 21 28 35 42 49 56 63\n"
         "8  |  8 16 24 32 40 48 56 64 72\n"
         "9  |  9 18 27 36 45 54 63 72 81\n")
assert [len(line) for line in TABLE.splitlines()[1:]] == [31, 32] + [31] * 9

CASES = [
    case(name="title, header, rule and nine rows", stdout=TABLE),
    case(name="title bytes: 表 is 95 5C", stdout=(b"   * * * " + "九九の".encode("cp932") + b"\x95\x5c * * *\r\n"
                                                  + TABLE.split("\n", 1)[1].replace("\n", "\r\n").encode("cp932"))),
]
