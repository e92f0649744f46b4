CASES = [
    case(name="lower case raised, upper case and digits kept, no newline",
         stdout=b"ABCDEFGHIJK1234LMNOP"),
]
