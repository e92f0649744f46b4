CASES = [
    case(name="ten asterisks and no newline", stdout="**********"),
]
