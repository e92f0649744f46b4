CASES = [
    case(name="the even scores in their order, each followed by a blank",
         stdout="偶数 = 56 66 98 62 82 50 \n"),
]
