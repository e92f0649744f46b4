LINE = "[red] [orange] [greenish yellow] "

CASES = [
    case(name="the array table and the pointer table print alike, no final newline",
         stdout=LINE + "\n" + LINE),
]
