CASES = [
    # c is taken before 55 is added to a; x and y print with one decimal
    case(name="seven variables", stdout="a = 65\nb = 20\nc = 30\nx = 3.3\ny = 3.1\nc1 = 12\nc2 = 22\n"),
]
