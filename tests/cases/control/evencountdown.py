CASES = [
    case(name="five numbers, each with a blank, no newline", stdout="10 8 6 4 2 "),
]
