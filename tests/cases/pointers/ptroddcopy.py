CASES = [
    case(name="only the five odd values are copied and shown, no final newline",
         stdout="配列1 = 10 15 22 45 9 66 71 4 37 82 \n配列2 = 15 45 9 71 37 "),
]
