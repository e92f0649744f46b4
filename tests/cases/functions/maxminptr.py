CASES = [
    # The two parts are separated by an ideographic space (81 40).
    case(name="largest and smallest of the ten scores",
         stdout="最大値 = 98　最小値 = 37\n"),
]
