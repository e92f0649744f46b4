CASES = [
    case(name="integer and double quotients, printed and assigned", stdout=(
        "10 / 3     = 3\n"
        "10 / 3.0   = 3.333333\n"
        "10 / 3   a = 3\n"
        "10 / 3.0 a = 3\n"
        "10 / 3   x = 3.000000\n"
        "10 / 3.0 x = 3.333333\n")),
]
