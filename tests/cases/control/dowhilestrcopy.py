CASES = [
    case(name="the copy of tomato, its NUL copied by the loop", stdout="str2 = tomato\n"),
]
