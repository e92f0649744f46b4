CASES = [
    case(name="4 lines of 1 to 7, each ending in a blank", stdout="1 2 3 4 5 6 7 \n" * 4),
]
