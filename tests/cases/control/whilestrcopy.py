CASES = [
    case(name="the copy of tomato", stdout="str2 = tomato\n"),
]
