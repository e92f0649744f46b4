P = "ビット位置(0 ～ 31）＞ "


def result(on, off):
    return P + "ビットON  = %s\nビットOFF = %s\n" % (on, off)


CASES = [
    case(name="position %s" % s, stdin=s + "\n", stdout=result(on, off))
    for s, on, off in [
        ("0", "0x1", "0xfffffffe"),
        ("4", "0x10", "0xffffffef"),
        ("31", "0x80000000", "0x7fffffff"),
        # no such bit: the values stay as they are
        ("32", "0x0", "0xffffffff"),
        ("-1", "0x0", "0xffffffff"),
        ("2147483647", "0x0", "0xffffffff"),
    ]
] + [
    case(name="a word that is not a number is dropped and the prompt comes again",
         stdin="bit\n3\n", stdout=P + result("0x8", "0xfffffff7")),
    case(name="end of input reads as position 0", stdin="", stdout=result("0x1", "0xfffffffe")),
    case(name="a word and then the end of input: no second prompt, position 0", stdin="abc",
         stdout=result("0x1", "0xfffffffe")),
]
