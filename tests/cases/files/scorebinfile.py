import struct

TABLE = [
    (1, "大野義男", (76, 82, 87, 93, 88)),
    (2, "早川奈緒", (54, 66, 71, 64, 76)),
    (3, "村井健二", (93, 45, 63, 97, 96)),
    (4, "河合沙織", (81, 88, 72, 84, 78)),
    (5, "浜田ミキ", (58, 61, 77, 56, 88)),
]
ROWS = "".join("%d %s %s \n" % (no, name, " ".join(map(str, score))) for no, name, score in TABLE)
# 44 bytes a record: number, 20 name bytes zero-filled, five scores; little-endian, no gaps
RECORDS = b"".join(struct.pack("<i20s5i", no, name.encode("cp932"), *score) for no, name, score in TABLE)

CASES = [
    case(name="five 44-byte records written and read back", stdout=ROWS,
         expect_files={"bin2.dat": RECORDS}),
    case(name="the first record byte by byte",
         expect_files={"bin2.dat": b"\x01\x00\x00\x00" + "大野義男".encode("cp932") + b"\x00" * 12
                       + b"\x4c\x00\x00\x00\x52\x00\x00\x00\x57\x00\x00\x00\x5d\x00\x00\x00\x58\x00\x00\x00"
                       + RECORDS[44:]},
         stdout=ROWS),
    case(name="an existing bin2.dat is replaced", files={"bin2.dat": b"\xff" * 1000},
         stdout=ROWS, expect_files={"bin2.dat": RECORDS}),
]
