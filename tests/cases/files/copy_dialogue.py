# Cases that the three copy programs share: the same dialogue, the same refusal to
# copy a file onto itself, the same end of input. The table that runs this file
# defines P, the two prompts.
P1 = "コピー元ファイル = "
SAME = "Input and output file are the same.\n"
KEEP = b"keep me\r\n"

SHARED_CASES = [
    case(name="the source under another spelling is left alone: " + dest,
         stdin="in.txt\n%s\n" % dest, dirs=["sub"], files={"in.txt": KEEP},
         stdout=P + SAME, status=1, expect_files={"in.txt": KEEP})
    for dest in ["./in.txt", "sub/../in.txt"]
] + [
    case(name="a symbolic link to the source is the source",
         stdin="in.txt\nlink.txt\n", files={"in.txt": KEEP}, links={"link.txt": "in.txt"},
         stdout=P + SAME, status=1, expect_files={"in.txt": KEEP}),
    case(name="a symbolic link in another folder, pointing back, is the source",
         stdin="in.txt\nsub/up.txt\n", dirs=["sub"], files={"in.txt": KEEP},
         links={"sub/up.txt": "../in.txt"},
         stdout=P + SAME, status=1, expect_files={"in.txt": KEEP}),
    case(name="a hard link to the source is the source",
         stdin="in.txt\nhard.txt\n", files={"in.txt": KEEP}, hardlinks={"hard.txt": "in.txt"},
         stdout=P + SAME, status=1, expect_files={"in.txt": KEEP, "hard.txt": KEEP}),
    case(name="a source read through a link, its target as the destination",
         stdin="link.txt\nin.txt\n", files={"in.txt": KEEP}, links={"link.txt": "in.txt"},
         stdout=P + SAME, status=1, expect_files={"in.txt": KEEP}),
    case(name="a link to another file is a destination like any other",
         stdin="in.txt\nlink.txt\n", files={"in.txt": "data\n", "other.txt": "old\n"},
         links={"link.txt": "other.txt"},
         stdout=P, expect_files={"other.txt": "data\n", "in.txt": b"data\n"}),
    case(name="a link to a file not yet there creates it",
         stdin="in.txt\nlink.txt\n", files={"in.txt": "data\n"}, links={"link.txt": "new.txt"},
         stdout=P, expect_files={"new.txt": "data\n"}),
    case(name="a copy of an identical file is a copy, not the same file",
         stdin="in.txt\ntwin.txt\n", files={"in.txt": "data\n", "twin.txt": "data\n"},
         stdout=P, expect_files={"twin.txt": "data\n"}),
    # once the input has ended, the second prompt is not printed
    case(name="end of input before any name", stdin="",
         stdout=P1 + "Input file open error.\n", status=1),
    case(name="end of input right after the source name", stdin="in.txt",
         files={"in.txt": "data\n"}, stdout=P1 + "Output file open error.\n", status=1),
    case(name="end of input after the source name and its line end: both prompts",
         stdin="in.txt\n", files={"in.txt": "data\n"}, stdout=P + "Output file open error.\n",
         status=1),
]
