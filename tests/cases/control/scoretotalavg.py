CASES = [
    case(name="total and average of the five scores", stdout="合計点 = 362\n平均点 = 72.4\n"),
]
