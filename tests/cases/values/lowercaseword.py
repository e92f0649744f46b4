CASES = [
    case(name="five letters lowered, nothing after them", stdout="str = peach\n"),
]
