CASES = [
    case(name="both sums are 100 + 123", stdout="sum1 = 223\nsum2 = 223\n"),
]
