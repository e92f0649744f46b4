CASES = [
    case(name="copy in reverse order",
         stdout="array1[0] = 5\narray1[1] = 4\narray1[2] = 3\narray1[3] = 2\narray1[4] = 1\n"),
]
