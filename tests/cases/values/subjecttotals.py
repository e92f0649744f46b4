CASES = [
    case(name="column totals", stdout="国語の合計点 = 289\n数学の合計点 = 293\n英語の合計点 = 292\n"),
]
