import os

P = "コピー元ファイル = コピー先ファイル = "

CASES = [
    case(name="ASCII capitals are lowered, everything else kept",
         stdin="in.txt\nout.txt\n", files={"in.txt": "ABC xyz 123\r\n@[`{ Zz\n"},
         stdout=P, expect_files={"out.txt": "abc xyz 123\n@[`{ zz\n"}),
    case(name="a trail byte in A to Z is lowered too, lead bytes never",
         stdin="in.txt\nout.txt\n",
         # ア 83 41 becomes ヂ 83 61; ソ 83 5C, Ａ 82 60 and バ 83 6F are kept
         files={"in.txt": "アソＡバ\n"}, stdout=P, expect_files={"out.txt": "ヂソＡバ\n"}),
    case(name="bytes from 0x80 and a byte 0xFF are copied",
         stdin="in.txt\nout.txt\n", files={"in.txt": b"\x80\xa0\xdf\xfe\xffQ\r\n"},
         stdout=P, expect_files={"out.txt": b"\x80\xa0\xdf\xfe\xffq\r\n"}),
    case(name="a Ctrl+Z byte ends the copy there",
         stdin="in.txt\nout.txt\n", files={"in.txt": b"ONE\r\nTWO\x1aTHREE\r\n"},
         stdout=P, expect_files={"out.txt": b"one\r\ntwo"}),
    case(name="an empty source gives an empty destination",
         stdin="in.txt\nout.txt\n", files={"in.txt": b""}, stdout=P, expect_files={"out.txt": b""}),
    case(name="a missing source: message, status 1, no destination",
         stdin="none.txt\nout.txt\n", stdout=P + "Input file open error.\n", status=1,
         absent_files=["out.txt"]),
    case(name="a destination in a missing folder", stdin="in.txt\nnodir/out.txt\n",
         files={"in.txt": "data\n"}, stdout=P + "Output file open error.\n", status=1),
    case(name="a destination that cannot take the data is not reported as copied",
         stdin="in.txt\n/dev/full\n", files={"in.txt": "data\n"},
         stdout=P + "Output file write error.\n", status=1),
    case(name="the source named as its own destination is left alone",
         stdin="in.txt\nin.txt\n", files={"in.txt": b"KEEP\r\n"},
         stdout=P + "Input and output file are the same.\n", status=1,
         expect_files={"in.txt": b"KEEP\r\n"}),
]

# the dialogue, the same-file refusal and the end of input, as in the other copy programs
with open(os.path.join(os.path.dirname(__file__), "copy_dialogue.py"), encoding="utf-8") as f:
    exec(f.read())
CASES += SHARED_CASES
