CASES = [
    case(name="array[++i] reads element 2, array[i++] element 1",
         stdout="前置演算 array[i] = 2\n後置演算 array[i] = 1\n"),
]
