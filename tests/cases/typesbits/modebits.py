CASES = [
    case(name="0x6, bit 0 on, then bit 1 off",
         stdout="mode = 0x6\nmode = 0x7\nmode = 0x5\n"),
]
