CASES = [
    case(name="ten lines from 2 to 1024, no 2048",
         stdout="".join("2の%d乗は%d\n" % (n, 2 ** n) for n in range(1, 11))),
]
