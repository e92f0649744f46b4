CASES = [
    case(name="5 lines of 10 asterisks", stdout="**********\n" * 5),
]
