CASES = [
    case(name="row totals numbered from 0",
         stdout="合計点0 = 219\n合計点1 = 236\n合計点2 = 161\n合計点3 = 258\n"),
]
