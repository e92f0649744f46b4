CASES = [
    case(name="the highest of the mathematics scores 82, 66, 45, 88, 61",
         stdout="数学の最高点数は88点です。\n"),
]
