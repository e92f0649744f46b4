CASES = [
    case(name="each word backwards", stdout="egabbac\ntorrac\nnoino\n"),
]
