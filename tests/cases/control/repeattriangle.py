CASES = [
    case(name="line i holds i, i times",
         stdout="1 \n2 2 \n3 3 3 \n4 4 4 4 \n5 5 5 5 5 \n"),
]
