CASES = [
    case(name="five numbers each followed by a blank, no 64, no newline", stdout="2 4 8 16 32 "),
]
