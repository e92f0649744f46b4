CASES = [
    case(name="the int goes out as four little-endian bytes and comes back", stdout="bin = 2147483647\n",
         expect_files={"bin.dat": b"\xff\xff\xff\x7f"}),
    case(name="an existing bin.dat is replaced", files={"bin.dat": b"\x00" * 64},
         stdout="bin = 2147483647\n", expect_files={"bin.dat": b"\xff\xff\xff\x7f"}),
]
