ROWS = ("1 大野義男 76 82 87 93 88 \n"
        "2 早川奈緒 54 66 71 64 76 \n"
        "3 村井健二 93 45 63 97 96 \n"
        "4 河合沙織 81 88 72 84 78 \n"
        "5 浜田ミキ 58 61 77 56 88 \n")

CASES = [
    # the file holds the same lines, each ending in CR LF: 28 bytes a line, 140 in all
    case(name="five records as text lines, read back", stdout=ROWS, expect_files={"txt2.dat": ROWS}),
    case(name="an existing txt2.dat is replaced", files={"txt2.dat": "9" * 500},
         stdout=ROWS, expect_files={"txt2.dat": ROWS}),
]
