CASES = [
    case(name="a store through p changes a itself",
         stdout="a = 123\n*p = 123\na = 456\n*p = 456\n"),
]
