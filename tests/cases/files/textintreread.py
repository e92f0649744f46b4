CASES = [
    case(name="the int goes out as ten digits and comes back", stdout="txt = 2147483647\n",
         expect_files={"txt.dat": b"2147483647"}),
    case(name="an existing txt.dat is replaced", files={"txt.dat": "1234567890123\r\n"},
         stdout="txt = 2147483647\n", expect_files={"txt.dat": b"2147483647"}),
]
