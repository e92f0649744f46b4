UTF8 = {"LC_ALL": "C.UTF-8"}

CASES = [
    # Arguments: argv[0] is the full path; typed in a UTF-8 locale they reach
    # main as code page 932, unless they are not UTF-8 at all.
    case(name="arguments in a UTF-8 locale arrive as code page 932",
         args=["args", "x", "あ".encode("utf-8"), b"\xff\x41", "a b"], env=UTF8,
         stdout_regex=r"argc=6\nargv0=/\S*stdio_check\n2:1:78 \n3:2:82 A0 \n4:2:FF 41 \n5:3:61 20 62 \n"),
    case(name="arguments in another locale pass unchanged",
         args=["args", "あ".encode("utf-8")],
         stdout_regex=r"argc=3\nargv0=/\S*stdio_check\n2:3:E3 81 82 \n"),

    # The end of a run: every stream flushed, main's value or exit's status.
    case(name="return from main flushes standard output and open files",
         args=["return"], stdout=b"tail without newline", status=3, expect_files={"left.txt": "kept\n"}),
    case(name="exit flushes standard output and open files",
         args=["exit"], stdout=b"tail without newline", status=4, expect_files={"left.txt": "kept\n"}),

    # Redirected standard output goes out in 512-byte blocks; standard error
    # at once.
    case(name="redirected output in 512-byte blocks, standard error unbuffered",
         args=["blocks"], merged=True, stdout="E1" + "a" * 512 + "E2" + "a" * 88 + "\n"),
    case(name="the two streams apart",
         args=["blocks"], stdout="a" * 600 + "\n", stderr=b"E1E2"),

    # Reading standard input in text mode.
    case(name="getchar: CR dropped, bytes 0 to 255, then EOF for good",
         args=["getchar"], stdin=b"a\r\nb\r\r\n\xff\x00", stdout=b"97 10 98 10 255 0 | -1 -1 777"),
    case(name="getchar: a Ctrl+Z ends the data",
         args=["getchar"], stdin=b"ab\x1acd\n12\n", stdout=b"97 98 | -1 -1 777"),
    case(name="getchar: empty input",
         args=["getchar"], stdin=b"", stdout=b"| -1 -1 777"),

    case(name="gets: lines without their newline; a last line without one",
         args=["gets"], stdin=b"one\r\ntwo", stdout=b"[one][two]end"),
    case(name="gets: empty lines",
         args=["gets"], stdin=b"\n\n", stdout=b"[][]end"),
    case(name="gets: an over-long line keeps what fits, the rest of it is dropped",
         args=["gets"], stdin=b"0123456789abc\nxy\n1234567\n12345678\n", stdout=b"[0123456][xy][1234567][1234567]end"),
    case(name="gets: a Ctrl+Z in a line ends it and the input",
         args=["gets"], stdin=b"ab\x1acd\nef\n", stdout=b"[ab]end"),

    # Output: bytes exactly, in any locale, when not on a terminal.
    case(name="puts adds the newline; putchar(EOF) writes 0xFF; control bytes pass",
         args=["puts"], stdout=b"\x95\x5c\x8e\xa6\r\n\xff\r\n\t\b\a\x81\x60\r\n"),
    case(name="redirected output is not translated in a UTF-8 locale",
         args=["puts"], env=UTF8, stdout=b"\x95\x5c\x8e\xa6\r\n\xff\r\n\t\b\a\x81\x60\r\n"),

    # File names cross the bridge as arguments do.
    case(name="file names in a UTF-8 locale",
         args=["fopen", "データ.txt".encode("utf-8")], env=UTF8, files={"データ.txt": "abc\r\nd\x1ae"},
         stdout="abc\nd", expect_files={"表.txt": "x\n"}),
]

# The seven characters of code page 932 with two Unicode spellings in common
# use: (the host's usual spelling, the other one).
DOUBLED = [("～", "〜"), ("∥", "‖"), ("－", "−"), ("―", "—"), ("￠", "¢"), ("￡", "£"), ("￢", "¬")]
USUAL = "".join(u for u, _ in DOUBLED)
OTHER = "".join(o for _, o in DOUBLED)


def utf8(text):
    return text.encode("utf-8")


CASES += [
    # A name reaches the file it names whichever spelling the file has.
    case(name="a file spelt the other way is read, named either way",
         args=["cat", utf8("a" + USUAL + ".txt")], env=UTF8, files={"a" + OTHER + ".txt": "other\r\n"},
         stdout="other\n"),
    case(name="a file named as it is spelt on disk, the other way",
         args=["cat", utf8("a〜b.txt")], env=UTF8, files={"a〜b.txt": "wave\r\n"}, stdout="wave\n"),
    case(name="directories on the way are found the same way, raw bytes among them",
         args=["cat", utf8("d～/表/e―.txt")], env=UTF8, files={b"d\xe3\x80\x9c/\x95\x5c/e\xe2\x80\x94.txt": "deep\r\n"},
         stdout="deep\n"),
    case(name="an existing file spelt the other way is the one written",
         args=["write", utf8("a〜b.txt")], env=UTF8, files={"a〜b.txt": "old\r\n"},
         expect_files={"a〜b.txt": "new\n"}, absent_files=["a～b.txt"]),
    case(name="a new file gets the usual spelling",
         args=["write", utf8("a" + OTHER + ".txt")], env=UTF8,
         expect_files={"a" + USUAL + ".txt": "new\n"}, absent_files=["a" + OTHER + ".txt"]),
    # A file whose name is the code page's own bytes.
    case(name="a file named in code page 932 bytes opens in a UTF-8 locale",
         args=["cat", utf8("表.txt")], env=UTF8, files={b"\x95\x5c.txt": "raw\r\n"}, stdout="raw\n"),
    case(name="the converted name comes first",
         args=["cat", utf8("表.txt")], env=UTF8, files={b"\x95\x5c.txt": "raw\r\n", "表.txt": "utf8\r\n"},
         stdout="utf8\n"),
    # Half-width katakana whose code page 932 bytes are also UTF-8 for other
    # characters (ﾎｱ is CE B1, the UTF-8 of α; ﾃｽ is C3 BD, ý): the look-alike
    # on disk is another file, never the one named.
    case(name="a name whose bytes are another character's UTF-8 does not reach that file",
         args=["cat", utf8("ﾃｽ.txt")], env=UTF8, files={"ý.txt": "wrong\r\n"}, stdout="open error\n", status=1),
    case(name="writing such a name creates it and leaves the look-alike alone",
         args=["write", utf8("ﾎｱ.txt")], env=UTF8, files={"α.txt": "keep\r\n"},
         expect_files={"α.txt": b"keep\r\n", "ﾎｱ.txt": "new\n"}),
    case(name="a folder whose bytes are another folder's UTF-8 is not that folder",
         args=["write", utf8("ﾎｱ/in.txt")], env=UTF8, files={"α/in.txt": "keep\r\n"},
         stdout="open error\n", status=1, expect_files={"α/in.txt": b"keep\r\n"}),
    case(name="a raw code page 932 name that is not UTF-8 opens, in a folder too",
         args=["cat", utf8("東京/東京.txt")], env=UTF8, files={b"\x93\x8c\x8b\x9e/\x93\x8c\x8b\x9e.txt": "raw\r\n"},
         stdout="raw\n"),
    case(name="a yen sign on disk is a lone 0x5C",
         args=["cat", b"\x5c.txt"], env=UTF8, files={"¥.txt": "yen\r\n"}, stdout="yen\n"),
    case(name="a tag character in an argument arrives as '?'",
         args=["args", utf8("東京\U000E0041.txt")], env=UTF8,
         stdout_regex=r"argc=3\nargv0=/\S*stdio_check\n2:9:93 8C 8B 9E 3F 2E 74 78 74 \n"),
    case(name="a tagged name given exactly names neither file",
         args=["cat", utf8("東京\U000E0041.txt")], env=UTF8,
         files={"東京\U000E0041.txt": "tagged\r\n", "東京.txt": "plain\r\n"}, stdout="open error\n", status=1),
    # The code page has no overline (its 0x7E is the tilde): in an argument it
    # arrives as '?', and such a name reaches neither file.
    case(name="an overline in an argument arrives as '?'",
         args=["args", utf8("メモ‾.txt")], env=UTF8,
         stdout_regex=r"argc=3\nargv0=/\S*stdio_check\n2:9:83 81 83 82 3F 2E 74 78 74 \n"),
    case(name="a name with an overline reads neither the tilde's file nor its own",
         args=["cat", utf8("メモ‾.txt")], env=UTF8, files={"メモ~.txt": "tilde\r\n", "メモ‾.txt": "overline\r\n"},
         stdout="open error\n", status=1),
    case(name="a name with an overline writes no file",
         args=["write", utf8("メモ‾.txt")], env=UTF8, files={"メモ~.txt": "keep\r\n"},
         stdout="open error\n", status=1, expect_files={"メモ~.txt": b"keep\r\n"}, absent_files=["メモ‾.txt"]),
    # An entry under the usual spelling is the one opened, whatever it is: a
    # link to no file as well, as the plain path has it.
    case(name="a dangling link under the usual spelling is written through, the look-alike left alone",
         args=["write", utf8("a－b.txt")], env=UTF8, files={"a−b.txt": "keep\r\n"}, links={"a－b.txt": "gone.txt"},
         expect_files={"a−b.txt": b"keep\r\n", "gone.txt": "new\n"}),
    case(name="a dangling link under the usual spelling does not read the look-alike",
         args=["cat", utf8("a－b.txt")], env=UTF8, files={"a−b.txt": "other\r\n"}, links={"a－b.txt": "gone.txt"},
         stdout="open error\n", status=1),
    case(name="a dangling link under a folder's usual spelling is not the look-alike folder",
         args=["write", utf8("d－/x.txt")], env=UTF8, files={"d−/x.txt": "keep\r\n"}, links={"d－": "gone"},
         stdout="open error\n", status=1, expect_files={"d−/x.txt": b"keep\r\n"}),
    # A new file in a folder that only the lookup finds.
    case(name="a new file goes into a folder spelt the other way, under its usual spelling",
         args=["write", utf8("sub〜dir/a〜b.txt")], env=UTF8, dirs=["sub〜dir"],
         expect_files={"sub〜dir/a～b.txt": "new\n"}, absent_files=["sub～dir", "sub〜dir/a〜b.txt"]),
    case(name="a new file goes into a folder named in raw code page 932 bytes",
         args=["write", utf8("表/new.txt")], env=UTF8, dirs=[b"\x95\x5c"],
         expect_files={b"\x95\x5c/new.txt": "new\n"}, absent_files=["表"]),
    # Nothing is made under a name ending in '/' that the lookup walks.
    case(name="a new name ending in '/' in a folder spelt the other way is refused",
         args=["write", utf8("〜/新/")], env=UTF8, dirs=["〜"], stdout="open error\n", status=1,
         absent_files=["〜/新", "～"]),
    # A character the code page lacks arrives as '?': such a name, and any
    # with '?' or '*', opens no file at all.
    case(name="a name with a character the code page lacks opens no other file",
         args=["cat", utf8("café.bin")], env=UTF8, files={"café.bin": "right", "caf?.bin": "wrong"},
         stdout="open error\n", status=1),
    case(name="a name with '?' is refused even where such a file exists",
         args=["cat", "a?b"], files={"a?b": "x"}, stdout="open error\n", status=1),
    case(name="a name with '*' is refused even where such a file exists",
         args=["cat", "a*"], files={"a*": "x"}, stdout="open error\n", status=1),
    case(name="a name with '*' is not created",
         args=["write", "c*"], stdout="open error\n", status=1, absent_files=["c*"]),

    # A lone 0x5C is a yen sign only on the terminal: redirected, bytes pass.
    case(name="lone 0x5C bytes are bytes when redirected",
         args=["yen"], env=UTF8, stdin=b"\x5c5\n", stdout=b"\x5c120 \x95\x5c\r\n5C 35 \x5c5\r\n"),

    # Standard output that could not be written ends the run with status 1
    # and says so on standard error.
    case(name="output to a full device: status 1 and one line on standard error",
         args=["puts"], stdout_to="/dev/full", stderr="stdout: write error\n", status=1),
    case(name="a tail left for the end of the run that cannot be written",
         args=["return"], stdout_to="/dev/full", stderr="stdout: write error\n", status=1,
         expect_files={"left.txt": "kept\n"}),
    case(name="exit with output that cannot be written",
         args=["exit"], stdout_to="/dev/full", stderr="stdout: write error\n", status=1),
    case(name="the error line follows what standard error held",
         args=["blocks"], stdout_to="/dev/full", stderr="E1E2stdout: write error\n", status=1),
    case(name="a broken pipe with SIGPIPE ignored ends quietly with main's status",
         args=["return"], broken_pipe=True, status=3),
    case(name="a broken pipe with SIGPIPE ignored, after exit",
         args=["exit"], broken_pipe=True, status=4),
]


def whole_path_cut(text):
    """argv[0] of a long path: cut to 255 bytes or one less, never inside a
    two-byte character (the text would not decode at all then)."""
    first = text.split("\n")[1]
    if not first.startswith("argv0=/"):
        return "no argv0 line: %r" % text
    length = len(first[len("argv0="):].encode("cp932"))
    return None if length in (254, 255) else "argv0 is %d bytes long" % length


# Two paths a byte apart: in one of them byte 255 is the first of a pair.
LONG_DIR = "あ" * 80 + "/" + "あ" * 80
CASES += [
    case(name="argv[0] of a long path is cut without cutting a character%s" % (shift and ", a byte on"),
         args=["args"], env=UTF8, copy_to=shift + LONG_DIR + "/stdio_check", check=whole_path_cut)
    for shift in ("", "x")
]


# Only the seven pairs and the yen sign are look-alikes: a name the converter
# reaches by dropping a tag character (U+E0041 here) or by turning an
# overline into '~' is another file, to read and to write.
NOT_ALIKE = [("a tag character added", "東京.txt", "東京\U000E0041.txt"), ("an overline for its tilde", "メモ~.txt", "メモ‾.txt")]
CASES += [
    case(name="a name does not reach the file spelt with %s" % what,
         args=["cat", utf8(name)], env=UTF8, files={on_disk: "other\r\n"}, stdout="open error\n", status=1)
    for what, name, on_disk in NOT_ALIKE
] + [
    case(name="writing a name leaves alone the file spelt with %s" % what,
         args=["write", utf8(name)], env=UTF8, files={on_disk: "keep\r\n"},
         expect_files={on_disk: b"keep\r\n", name: "new\n"})
    for what, name, on_disk in NOT_ALIKE
]

# With no file under the usual spelling, a name in the code page's own bytes
# comes before a look-alike, and of two look-alikes the first in byte order,
# whichever order the directory lists them in.
RAW_OR_ALIKE = [("n%da－b.txt" % k, "n%da−b.txt" % k) for k in range(4)]
CASES += [
    case(name="the raw name beside a look-alike: %s, %s first" % (name, "raw" if raw_first else "look-alike"),
         args=["cat", utf8(name)], env=UTF8,
         files=dict([(name.encode("cp932"), "raw\r\n"), (alike, "alike\r\n")][::1 if raw_first else -1]),
         stdout="raw\n")
    for name, alike in RAW_OR_ALIKE for raw_first in (True, False)
] + [
    case(name="of two look-alikes the first in byte order: %s, made %s" % (name, "first" if forward else "last"),
         args=["cat", utf8(name)], env=UTF8,
         files=dict(sorted({name.replace("～", "〜"): "first\r\n", name.replace("－", "−"): "second\r\n"}.items(),
                           reverse=not forward)),
         stdout="first\n")
    for name in ("b%d～－.txt" % k for k in range(4)) for forward in (True, False)
]
