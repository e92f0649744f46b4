CASES = [
    case(name="123.4 doubled through the pointer", stdout="123.400000\n246.800000\n"),
]
