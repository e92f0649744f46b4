P = "配列の要素数の入力＞ "
NOMEM = "メモリが確保できません\n"


def numbers(n):
    return "".join("%3d " % i for i in range(n))


CASES = [
    case(name="5 elements: 0 to 4 in three columns and a blank, no newline",
         stdin="5\n", stdout=P + "  0   1   2   3   4 "),
    case(name="1 element", stdin="1\n", stdout=P + "  0 "),
    case(name="1000 elements: from 100 on no leading blanks",
         stdin="1000\n", stdout=P + numbers(1000)),
] + [
    case(name="count %s gets no memory" % s, stdin=s + "\n", stdout=P + NOMEM, status=1)
    for s in [
        "0",            # 0 bytes: the null pointer
        "-1",
        "-2147483648",
        "1073741824",   # 4 x count is 2^32: does not fit in 32 bits
        "1073741825",   # 4 x count would wrap to 4 bytes
        "1073741823",   # 4294967292 bytes: more than a 32-bit process can have
    ]
] + [
    case(name="a word that is not a number is dropped and the prompt comes again",
         stdin="many\n3\n", stdout=P + P + "  0   1   2 "),
    case(name="end of input reads as 0: no memory", stdin="", stdout=P + NOMEM, status=1),
    case(name="a word and then the end of input: no second prompt", stdin="many",
         stdout=P + NOMEM, status=1),
    case(name="a count without a line end is taken", stdin="2", stdout=P + "  0   1 "),
]
