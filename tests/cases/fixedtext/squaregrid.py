CASES = [
    case(name="five rows of five squares, 60 bytes", stdout=("■■■■■\n" * 5)),
]
