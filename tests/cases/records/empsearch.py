P = "探索する社員番号を入力してください。＞ "
HEADER = "番号 氏名　　　　 役職　 勤続 基本給 住宅　家族　資格\n"
NONE = "該当する番号はありません。\n"
ROWS = {
    127: " 127 吉岡正之     課長     21 366780 10000 15000 12000\n",
    204: " 204 中島さえ     主任     15 283640 10000     0  6000\n",
    255: " 255 宮下浩太              12 264200     0     0     0\n",
    272: " 272 横山千代美            10 228760     0     0  6000\n",
    304: " 304 坂口薫                 5 217700     0 10000 12000\n",
}

CASES = [
    case(name="%d: header and its row" % no, stdin="%d\n" % no, stdout=P + HEADER + ROWS[no])
    for no in sorted(ROWS)
] + [
    case(name="%d: the not-found text once" % no, stdin="%d\n" % no, stdout=P + NONE)
    for no in (0, -5, 100, 126, 128, 200, 256, 303, 305, 400, 2147483647, -2147483648)
] + [
    case(name="4294967423 is 127 in its low 32 bits", stdin="4294967423\n",
         stdout=P + HEADER + ROWS[127]),
    case(name="blank lines before the number", stdin="\n\n  304\n", stdout=P + HEADER + ROWS[304]),
    case(name="end of input at the prompt: no number, nothing found", stdin="", stdout=P + NONE),
    case(name="a word is not a number: asked again", stdin="abc\n204\n",
         stdout=P * 2 + HEADER + ROWS[204]),
    case(name="a very long line of letters is dropped whole", stdin="x" * 5000 + "\n255\n",
         stdout=P * 2 + HEADER + ROWS[255]),
    case(name="bytes 0x80 to 0xFF are not a number", stdin=b"\x80\x81\x9f\xa0\xe0\xfc\xff\n272\n",
         stdout=P * 2 + HEADER + ROWS[272]),
    # once the input has ended, the prompt does not come again
    case(name="a word, then end of input", stdin="abc", stdout=P + NONE),
    case(name="a word, its line end, then end of input", stdin="abc\n", stdout=P * 2 + NONE),
]
