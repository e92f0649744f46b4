P = "合計値を入力してください。 ＞ "
LAST = "合計値が%dになる組み合わせは%d通りです。\n"


def triples(total):
    # every (i, j, k) of digits with that sum, k changing fastest
    return "".join("(%d, %d, %d)\n" % (i, j, k)
                   for i in range(10) for j in range(10) for k in range(10) if i + j + k == total)


CASES = [
    case(name="total 0", stdin="0\n", stdout=P + "(0, 0, 0)\n" + LAST % (0, 1)),
    case(name="total 1", stdin="1\n", stdout=P + "(0, 0, 1)\n(0, 1, 0)\n(1, 0, 0)\n" + LAST % (1, 3)),
    case(name="total 27", stdin="27\n", stdout=P + "(9, 9, 9)\n" + LAST % (27, 1)),
    case(name="total 26", stdin="26\n", stdout=P + "(8, 9, 9)\n(9, 8, 9)\n(9, 9, 8)\n" + LAST % (26, 3)),
    case(name="total 13: 75 triples", stdin="13\n", stdout=P + triples(13) + LAST % (13, 75)),
    case(name="total 14: 75 triples", stdin="14\n", stdout=P + triples(14) + LAST % (14, 75)),
    case(name="total 28: none", stdin="28\n", stdout=P + LAST % (28, 0)),
    case(name="total -1: none", stdin="-1\n", stdout=P + LAST % (-1, 0)),
    case(name="4294967297 keeps its low 32 bits (1)", stdin="4294967297\n",
         stdout=P + "(0, 0, 1)\n(0, 1, 0)\n(1, 0, 0)\n" + LAST % (1, 3)),
    case(name="a word is dropped and the prompt repeated", stdin="twenty-seven\n27\n",
         stdout=P + P + "(9, 9, 9)\n" + LAST % (27, 1)),
    case(name="end of input: the total stays 0", stdin="", stdout=P + "(0, 0, 0)\n" + LAST % (0, 1)),
    case(name="a word that ends the input is not asked again", stdin="abc",
         stdout=P + "(0, 0, 0)\n" + LAST % (0, 1)),
]
assert triples(13).count("\n") == 75 and triples(14).count("\n") == 75
