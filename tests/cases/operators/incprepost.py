CASES = [
    case(name="prefix gives 3 3, postfix 3 2",
         stdout="前置演算 : n = 3 a = 3\n後置演算 : n = 3 a = 2\n"),
]
