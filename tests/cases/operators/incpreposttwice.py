CASES = [
    case(name="prefix gives 5 5, postfix 5 4",
         stdout="前置演算 : a = 5 b = 5\n後置演算 : a = 5 c = 4\n"),
]
