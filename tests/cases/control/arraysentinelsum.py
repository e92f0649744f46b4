CASES = [
    case(name="45 + 64 + 22 + 71 up to the end mark", stdout="合計 = 202\n"),
]
