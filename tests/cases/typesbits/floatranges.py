CASES = [
    case(name="normalised minima and maxima in exponent form, target sizes",
         stdout="float型の最小値       = 1.175494e-38\n"
                "float型の最大値       = 3.402823e+38\n"
                "double型の最小値      = 2.225074e-308\n"
                "double型の最大値      = 1.797693e+308\n"
                "long double型の最小値 = 3.362103e-4932\n"
                "long double型の最大値 = 1.189731e+4932\n"
                "\n"
                "float       = 4バイト\n"
                "double      = 8バイト\n"
                "long double = 10バイト\n"),
]
