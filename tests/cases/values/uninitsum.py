CASES = [
    # The second number is whatever sum2 started with plus 200: only its form is fixed.
    case(name="sum1 is 100 + 100; sum2 is some number", stdout_regex=r"sum1 = 200\nsum2 = -?[0-9]+\n"),
]
