CASES = [
    case(name="element counts and the target's sizes (4-byte pointers)",
         stdout="aの要素数 = 100\n"
                "xの要素数 = 10\n"
                "short *   = 4\n"
                "int *     = 4\n"
                "double *  = 4\n"
                "1         = 4\n"
                "1.0       = 8\n"
                "computer  = 9\n"
                "i + j     = 4\n"),
]
