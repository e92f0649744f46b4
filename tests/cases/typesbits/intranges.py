CASES = [
    case(name="the target's integer limits and sizes, whatever the host's",
         stdout="char           : -128 ～ 127\n"
                "signed char    : -128 ～ 127\n"
                "unsigned char  : 0 ～ 255\n"
                "short          : -32768 ～ 32767\n"
                "unsigned short : 0 ～ 65535\n"
                "int            : -2147483648 ～ 2147483647\n"
                "unsigned       : 0 ～ 4294967295\n"
                "long           : -2147483648 ～ 2147483647\n"
                "unsigned long  : 0 ～ 4294967295\n"
                "\n"
                "char  = 1バイト\n"
                "short = 2バイト\n"
                "int   = 4バイト\n"
                "long  = 4バイト\n"),
]
