NUMBERS = "1 2 3 4 5 6 7 8 9 10 "

CASES = [
    case(name="the ten numbers come back, with no newline", stdout=NUMBERS,
         expect_files={"num.txt": NUMBERS.encode("ascii")}),
    case(name="an existing num.txt is replaced", files={"num.txt": "x" * 100 + "\r\n"},
         stdout=NUMBERS, expect_files={"num.txt": NUMBERS.encode("ascii")}),
]
