P1 = "円1のメンバに値を入力してください。座標(x, y) 半径 色\n"
P2 = "円2のメンバに値を入力してください。座標(x, y) 半径 色\n"


def shown(c1, c2):
    return ("円1：(%d, %d) 半径 = %d 色 = %s\n" % c1) + ("円2：(%d, %d) 半径 = %d 色 = %s\n" % c2)


CASES = [
    case(name="two circles one line each", stdin="10 20 5 red\n30 40 8 green\n",
         stdout=P1 + P2 + shown((10, 20, 5, "red"), (30, 40, 8, "green"))),
    case(name="values spread over lines, and both circles on one line",
         stdin="10\n20\n5\nred 30 40\n\n8 green",
         stdout=P1 + P2 + shown((10, 20, 5, "red"), (30, 40, 8, "green"))),
    case(name="negative numbers keep their minus sign", stdin="-10 -20 -5 red\n0 -1 -2147483648 blue\n",
         stdout=P1 + P2 + shown((-10, -20, -5, "red"), (0, -1, -2147483648, "blue"))),
    case(name="a colour of exactly 11 bytes is kept whole", stdin="1 2 3 abcdefghijk\n4 5 6 lightyellow\n",
         stdout=P1 + P2 + shown((1, 2, 3, "abcdefghijk"), (4, 5, 6, "lightyellow"))),
    case(name="a longer colour keeps its first 11 bytes; the rest of the word is dropped",
         stdin="1 2 3 abcdefghijklmnopqrstuvwxyz" + "z" * 3000 + "\n4 5 6 blue\n",
         stdout=P1 + P2 + shown((1, 2, 3, "abcdefghijk"), (4, 5, 6, "blue"))),
    case(name="a longer colour for the second circle keeps its first 11 bytes",
         stdin="1 2 3 red\n4 5 6 darkslategray\n",
         stdout=P1 + P2 + shown((1, 2, 3, "red"), (4, 5, 6, "darkslategr"))),
    case(name="a Shift_JIS colour word", stdin="1 2 3 赤\n4 5 6 水色\n",
         stdout=P1 + P2 + shown((1, 2, 3, "赤"), (4, 5, 6, "水色"))),
    case(name="bytes 0x80 to 0xFF in a colour word pass through",
         stdin=b"1 2 3 \x80\xa0\xff\n4 5 6 \xfd\xfe\n",
         stdout=P1.replace("\n", "\r\n").encode("cp932") + P2.replace("\n", "\r\n").encode("cp932") +
         "円1：(1, 2) 半径 = 3 色 = ".encode("cp932") + b"\x80\xa0\xff\r\n" +
         "円2：(4, 5) 半径 = 6 色 = ".encode("cp932") + b"\xfd\xfe\r\n"),
    case(name="letters for a number: that circle is asked for again",
         stdin="1 x 3 red\n10 20 5 red\n30 40 y green\nabc\n30 40 8 green\n",
         stdout=P1 * 2 + P2 * 3 + shown((10, 20, 5, "red"), (30, 40, 8, "green"))),
    case(name="bytes 0x80 to 0xFF for a number: asked again",
         stdin=b"\x82\xa0\xff 1 2 red\n10 20 5 red\n30 40 8 green\n",
         stdout=P1 * 2 + P2 + shown((10, 20, 5, "red"), (30, 40, 8, "green"))),
    # once the input has ended, no circle is asked for again
    case(name="end of input at once: every member 0, colours empty", stdin="",
         stdout=P1 + shown((0, 0, 0, ""), (0, 0, 0, ""))),
    case(name="end of input within the first circle: what was read is kept", stdin="10 20\n",
         stdout=P1 + shown((10, 20, 0, ""), (0, 0, 0, ""))),
    case(name="end of input right after the first colour", stdin="10 20 5 red",
         stdout=P1 + shown((10, 20, 5, "red"), (0, 0, 0, ""))),
    case(name="end of input within the second circle", stdin="10 20 5 red\n30 40 8",
         stdout=P1 + P2 + shown((10, 20, 5, "red"), (30, 40, 8, ""))),
    case(name="end of input after letters", stdin="1 2 x",
         stdout=P1 + shown((1, 2, 0, ""), (0, 0, 0, ""))),
    case(name="end of input after letters in the second circle", stdin="1 2 3 red\n4 x",
         stdout=P1 + P2 + shown((1, 2, 3, "red"), (4, 0, 0, ""))),
    case(name="end of input after letters and their line end", stdin="1 2 x\n",
         stdout=P1 * 2 + shown((1, 2, 0, ""), (0, 0, 0, ""))),
] + [
    # 11 bytes are kept, or 10 where the eleventh is the first byte of a two-byte character
    case(name="a long colour cut at 11 bytes keeps whole characters: %s" % word,
         stdin="1 2 3 %s\n4 5 6 %s\n" % (word, word),
         stdout=P1 + P2 + shown((1, 2, 3, kept), (4, 5, 6, kept)))
    for word, kept in [
        ("あいうえおか", "あいうえお"),        # byte 11 is the first byte of か
        ("aあいうえおか", "aあいうえお"),      # byte 11 ends お: nothing to drop
        ("abcdefghi＝x", "abcdefghi＝"),      # ＝ is 81 81: its second byte is no first byte
        ("abcdefghijあ", "abcdefghij"),
        ("ｱｲｳｴｵｶｷｸｹｺｻｼ", "ｱｲｳｴｵｶｷｸｹｺｻ"),    # half-width kana are one byte each
    ]
]
