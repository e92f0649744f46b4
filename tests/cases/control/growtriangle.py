CASES = [
    case(name="seven lines 1 to 1234567",
         stdout="1\n12\n123\n1234\n12345\n123456\n1234567\n"),
]
