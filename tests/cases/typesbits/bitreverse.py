P = "0 ～ 0xffffffff の16進数を入力してください。＞ "


def row(v):
    return "%#x ---> " % v + format(v, "032b") + "\n"


def rev(v):
    return int(format(v, "032b")[::-1], 2)


CASES = [
    case(name="1 becomes 0x80000000", stdin="1\n",
         stdout=P + "0x1 ---> " + "0" * 31 + "1\n" + "0x80000000 ---> 1" + "0" * 31 + "\n"),
    case(name="f0 becomes 0xf000000", stdin="f0\n",
         stdout=P + row(0xf0) + "0xf000000 ---> 0000" + "1111" + "0" * 24 + "\n"),
] + [
    case(name="input %s" % s, stdin=s + "\n", stdout=P + row(v) + row(rev(v)))
    for s, v in [
        ("ffffffff", 0xffffffff),   # both lines the same
        ("0", 0),                   # both lines 0x0 and 32 zeros
        ("12345678", 0x12345678),
        ("80000001", 0x80000001),
        ("c0000000", 0xc0000000),
    ]
] + [
    case(name="a word that is not hexadecimal is dropped and the prompt comes again",
         stdin="xyz\n3\n", stdout=P + P + row(3) + row(0xc0000000)),
    case(name="end of input reads as 0", stdin="", stdout=P + row(0) + row(0)),
    case(name="a word and then the end of input: no second prompt", stdin="xyz",
         stdout=P + row(0) + row(0)),
]
