CASES = [
    case(name="reversed in place; the middle stays 3",
         stdout="array[0] = 5\narray[1] = 4\narray[2] = 3\narray[3] = 2\narray[4] = 1\n"),
]
