CASES = [
    case(name="the letters each with a blank, no NUL and no newline", stdout=b"s u n "),
]
