CASES = [
    case(name="array2[2] is array1[1] + 100", stdout="array2[0] = 10\narray2[1] = 1\narray2[2] = 102\n"),
]
