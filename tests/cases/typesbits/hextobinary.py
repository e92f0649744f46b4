P = "0 ～ 0xffffffff の16進数を入力してください。＞ "


def row(v):
    return "%#x ---> " % v + format(v, "032b") + "\n"


CASES = [
    case(name="ff: 24 zeros and 8 ones", stdin="ff\n",
         stdout=P + "0xff ---> " + "0" * 24 + "1" * 8 + "\n"),
    case(name="0: 0x0 and 32 zeros", stdin="0\n", stdout=P + "0x0 ---> " + "0" * 32 + "\n"),
    case(name="ffffffff: 32 ones", stdin="ffffffff\n",
         stdout=P + "0xffffffff ---> " + "1" * 32 + "\n"),
] + [
    case(name="input %s" % s, stdin=s + "\n", stdout=P + row(v))
    for s, v in [
        ("80000000", 0x80000000),
        ("12345678", 0x12345678),
        ("ABCDEF", 0xabcdef),     # capitals are hexadecimal digits too
        ("0x1f", 0x1f),           # the 0x prefix is accepted
    ]
] + [
    case(name="a word that is not hexadecimal is dropped and the prompt comes again",
         stdin="zz\n5\n", stdout=P + P + row(5)),
    case(name="end of input reads as 0", stdin="", stdout=P + row(0)),
    case(name="a word and then the end of input: no second prompt", stdin="zz", stdout=P + row(0)),
]
