CASES = [
    case(name="highest and lowest of the five scores", stdout="最高点 = 90\n最低点 = 45\n"),
]
