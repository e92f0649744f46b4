CASES = [
    case(name="lines holding green are written, Green is not; the last line keeps no line end",
         files={"color.txt": b"red\r\ngreenish yellow\r\nGreen\nblue\r\ndark green\n\x97\xce green\r\nlast green"},
         stdout="",
         expect_files={"green.txt": b"greenish yellow\r\ndark green\r\n\x97\xce green\r\nlast green"}),
    case(name="a long line is tested in 255-byte pieces",
         files={"color.txt": "green" + "x" * 250 + "y" * 45 + "\n"    # green only in the first piece
                             + "z" * 253 + "green\n"                   # green across two pieces
                             + "green tea\n"},
         stdout="",
         expect_files={"green.txt": "green" + "x" * 250 + "green tea\n"}),
    case(name="a Ctrl+Z byte ends the data", files={"color.txt": b"green1\r\n\x1agreen2\r\n"},
         stdout="", expect_files={"green.txt": b"green1\r\n"}),
    case(name="an empty color.txt gives an empty green.txt", files={"color.txt": b""},
         stdout="", expect_files={"green.txt": b""}),
    case(name="no color.txt: message, status 1, no green.txt",
         stdout="Input file open error.\n", status=1, absent_files=["green.txt"]),
] + [
    # green.txt that is color.txt itself: refused before anything is emptied
    case(name="green.txt as a %s link to color.txt is refused" % kind,
         files={"color.txt": b"green\r\nred\r\n"}, stdout="Input and output file are the same.\n",
         status=1, expect_files={"color.txt": b"green\r\nred\r\n"}, **links)
    for kind, links in [("symbolic", {"links": {"green.txt": "color.txt"}}),
                        ("hard", {"hardlinks": {"green.txt": "color.txt"}})]
] + [
    case(name="color.txt as a link to green.txt is refused",
         files={"green.txt": b"green\r\n"}, links={"color.txt": "green.txt"},
         stdout="Input and output file are the same.\n", status=1,
         expect_files={"green.txt": b"green\r\n"}),
    case(name="green.txt as a link to another file: that file gets the lines",
         files={"color.txt": b"green\r\nred\r\n", "old.txt": b"old\r\n"},
         links={"green.txt": "old.txt"}, stdout="",
         expect_files={"old.txt": b"green\r\n", "color.txt": b"green\r\nred\r\n"}),
]
