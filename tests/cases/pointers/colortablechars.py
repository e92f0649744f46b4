NAMES = "[red] [orange] [greenish yellow] "

CASES = [
    case(name="printed character by character, the same bytes as with %s; no final newline",
         stdout=NAMES + "\n" + NAMES),
]
