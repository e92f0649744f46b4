CASES = [
    case(name="1 to 5 down to 1 alone",
         stdout="1 2 3 4 5 \n1 2 3 4 \n1 2 3 \n1 2 \n1 \n"),
]
