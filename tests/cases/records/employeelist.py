HEADER = "番号 氏名　　　　 役職　 勤続 基本給 住宅　家族　資格\n"

CASES = [
    case(name="header and four rows padded by bytes (10- and 6-byte names, empty titles)",
         stdout=HEADER +
         " 127 吉岡正之     課長     21 366780 10000 15000 12000\n"
         " 204 中島さえ     主任     15 283640 10000     0  6000\n"
         " 272 横山千代美            10 228760     0     0  6000\n"
         " 304 坂口薫                 5 217700     0 10000 12000\n"),
]
