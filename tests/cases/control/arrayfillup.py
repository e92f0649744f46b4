CASES = [
    case(name="1 to 5, each printed as it is stored",
         stdout="array[0] = 1\narray[1] = 2\narray[2] = 3\narray[3] = 4\narray[4] = 5\n"),
]
