EXPECTED = ("変数aを10進数として表示します：65\n"
            "変数aを16進数として表示します：41\n"
            "変数aを 8進数として表示します：101\n"
            "まとめて表示します。\n"
            "10進：65　16進：41　8進：101\n")

CASES = [
    case(name="65 in three radixes, then on one line", stdout=EXPECTED),
]
# The first three texts are of one length (31 bytes before the number); 表 is 95 5C.
for line in EXPECTED.split("\n")[:3]:
    assert len(line.encode("cp932")) - len(line.split("：")[1]) == 31
assert b"\x95\x5c" in EXPECTED.encode("cp932")
assert "　".encode("cp932") == b"\x81\x40"
