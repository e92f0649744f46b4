CASES = [
    case(name="the static counter keeps its value from call to call, counting from 1",
         stdout="".join("count関数は%d回呼ばれました。\n" % n for n in range(1, 6))),
]
