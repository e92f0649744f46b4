import os

P = "コピー元ファイル = コピー先ファイル = "

CASES = [
    case(name="text-mode line ends: CR LF kept, LF gains its CR, a lone CR is dropped",
         stdin="in.txt\nout.txt\n",
         files={"in.txt": b"abc\r\ndef\nx\ry\r\n\x83\x41\x95\x5c\x8f\x5c\xe0\x40\xfc\xfc\r\nlast"},
         stdout=P,
         expect_files={"out.txt": b"abc\r\ndef\r\nxy\r\n\x83\x41\x95\x5c\x8f\x5c\xe0\x40\xfc\xfc\r\nlast",
                       "in.txt": b"abc\r\ndef\nx\ry\r\n\x83\x41\x95\x5c\x8f\x5c\xe0\x40\xfc\xfc\r\nlast"}),
    case(name="a Ctrl+Z byte ends the copy there",
         stdin="in.txt\nout.txt\n", files={"in.txt": b"one\r\ntwo\x1athree\r\n"},
         stdout=P, expect_files={"out.txt": b"one\r\ntwo"}),
    case(name="an empty source gives an empty destination",
         stdin="in.txt\nout.txt\n", files={"in.txt": b""}, stdout=P, expect_files={"out.txt": b""}),
    case(name="a line longer than 255 bytes arrives whole",
         stdin="in.txt\nout.txt\n", files={"in.txt": "あ" * 300 + "x" * 7 + "\nend\n"},
         stdout=P, expect_files={"out.txt": "あ" * 300 + "x" * 7 + "\nend\n"}),
    case(name="an existing destination is emptied first",
         stdin="in.txt\nout.txt\n", files={"in.txt": "new\n", "out.txt": "old old old\n"},
         stdout=P, expect_files={"out.txt": "new\n"}),
    case(name="both names on one line, cut at the blank",
         stdin="in.txt out.txt\n", files={"in.txt": "data\n"},
         stdout=P, expect_files={"out.txt": "data\n"}),
    case(name="a source name past 39 bytes is cut; its rest is the destination",
         stdin="a" * 39 + "out.txt\n", files={"a" * 39: "long name\n"},
         stdout=P, expect_files={"out.txt": "long name\n"}),
    case(name="a missing source: message, status 1, no destination",
         stdin="none.txt\nout.txt\n", stdout=P + "Input file open error.\n", status=1,
         absent_files=["out.txt"]),
    case(name="a destination in a missing folder", stdin="in.txt\nnodir/out.txt\n",
         files={"in.txt": "data\n"}, stdout=P + "Output file open error.\n", status=1),
    case(name="a destination that cannot take the data is not reported as copied",
         stdin="in.txt\n/dev/full\n", files={"in.txt": "data\n"},
         stdout=P + "Output file write error.\n", status=1),
    case(name="a source that cannot be read is not reported as copied",
         stdin="/proc/self/mem\nout.txt\n", stdout=P + "Input file read error.\n", status=1),
    case(name="the source named as its own destination is left alone",
         stdin="in.txt\nin.txt\n", files={"in.txt": b"keep me\r\n"},
         stdout=P + "Input and output file are the same.\n", status=1,
         expect_files={"in.txt": b"keep me\r\n"}),
]

# the dialogue, the same-file refusal and the end of input, as in the other copy programs
with open(os.path.join(os.path.dirname(__file__), "copy_dialogue.py"), encoding="utf-8") as f:
    exec(f.read())
CASES += SHARED_CASES
