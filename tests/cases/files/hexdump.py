CASES = [
    case(name="no file name", stdout="ファイル名を指定してください。\n"),
    case(name="a missing file", args=["none.dat"], stdout="ファイルオープンエラーです。\n", status=1),
    case(name="an empty file gives only the closing empty line", args=["e.dat"], files={"e.dat": b""},
         stdout="\n"),
    case(name="the four bytes of bin.dat", args=["bin.dat"], files={"bin.dat": b"\xff\xff\xff\x7f"},
         stdout="00000000: FF FF FF 7F" + " " * 37 + "....\n\n"),
    case(name="the ten digits of txt.dat", args=["txt.dat"], files={"txt.dat": b"2147483647"},
         stdout="00000000: 32 31 34 37 34 38 33 36 34 37" + " " * 19 + "2147483647\n\n"),
    case(name="16 bytes: one full line; only 0x20 to 0x7E show as themselves",
         args=["c.dat"], files={"c.dat": b" ~\x7f\t\r\n\x1a\x00\x80\xa0\xff\x95\x5cAz0"},
         stdout="00000000: 20 7E 7F 09 0D 0A 1A 00 80 A0 FF 95 5C 41 7A 30  ~..........\\Az0\n\n"),
    case(name="17 bytes: a full line and a line of one",
         args=["d.dat"], files={"d.dat": b"ABCDEFGHIJKLMNOPQ"},
         stdout="00000000: 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 ABCDEFGHIJKLMNOP\n"
                "00000010: 51 " + " " * 45 + "Q\n\n"),
    case(name="lines are numbered by the offset of their first byte",
         args=["f.dat"], files={"f.dat": bytes(range(0x30, 0x30 + 40))},
         stdout="00000000: 30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F 0123456789:;<=>?\n"
                "00000010: 40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F @ABCDEFGHIJKLMNO\n"
                "00000020: 50 51 52 53 54 55 56 57 " + " " * 24 + "PQRSTUVW\n\n"),
    case(name="a larger file", args=["g.dat"], files={"g.dat": b"\x00" * 4096 + b"!"},
         check=lambda out: None if out.endswith("00000FF0: " + "00 " * 16 + "." * 16 + "\n"
                                                "00001000: 21 " + " " * 45 + "!\n\n")
                                   and out.count("\n") == 258 else "wrong end of dump"),
    case(name="further arguments are ignored", args=["a.dat", "none.dat", "b.dat"],
         files={"a.dat": b"a", "b.dat": b"b"}, stdout="00000000: 61 " + " " * 45 + "a\n\n"),
    case(name="a read error is not reported as a complete dump", args=["/proc/self/mem"],
         stdout="\nファイル読み込みエラーです。\n", status=1),
    # A dump that could not be written is not reported as done.
    case(name="output to a full device ends with status 1 and says so",
         args=["a.dat"], files={"a.dat": b"a" * 100}, stdout_to="/dev/full",
         stderr="stdout: write error\n", status=1),
    case(name="a missing file with a full device: the lost message is reported too",
         args=["none.dat"], stdout_to="/dev/full", stderr="stdout: write error\n", status=1),
]
