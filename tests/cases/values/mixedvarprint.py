CASES = [
    # hex without prefix, octal without leading zero, two decimals, '8' as a character
    case(name="seven lines", stdout="str = COMPUTER\na = 1000\nb = abc\nc = 777\nx = 0.01\nch1 = A\nch2 = 8\n"),
]
