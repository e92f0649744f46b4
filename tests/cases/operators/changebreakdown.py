P = "何円の買い物をしましたか。＞ "
Q = "何円出しましたか。＞ "
LABELS = ["五千円札の枚数 = ", "千円札の枚数   = ", "五百円玉の枚数 = ", "百円玉の枚数   = ",
          "五十円玉の枚数 = ", "十円玉の枚数   = ", "五円玉の枚数   = ", "一円玉の枚数   = "]


def out(counts, asks=P + Q):
    return asks + "\n【お釣りの枚数】\n" + "".join("%s%d\n" % (l, n) for l, n in zip(LABELS, counts))


CASES = [case(name="price %d, paid %d" % (price, paid), stdin="%d\n%d\n" % (price, paid),
              stdout=out(counts)) for price, paid, counts in [
    (1234, 10000, [1, 3, 1, 2, 1, 1, 1, 1]),
    (500, 500, [0] * 8),
    (2234, 1000, [0, -1, 0, -2, 0, -3, 0, -4]),   # change -1234: the counts go negative
    (1, 10000, [1, 4, 1, 4, 1, 4, 1, 4]),
    (0, 2147483647, [429496, 3, 1, 1, 0, 4, 1, 2]),
    (-1, 2147483647, [-429496, -3, -1, -1, 0, -4, -1, -3]),   # the change wraps to -2147483648
]] + [
    # the labels are 20-byte formats: "=" in byte column 16, 十 written as 8F 5C
    case(name="byte layout of the count lines", stdin="0\n60\n", stdout=(
        (P + Q + "\n【お釣りの枚数】\n").replace("\n", "\r\n").encode("cp932")
        + "".join("%s%d\r\n" % (l, n) for l, n in zip(LABELS[:4], [0] * 4)).encode("cp932")
        + "五".encode("cp932") + b"\x8f\x5c" + "円玉の枚数 = 1\r\n".encode("cp932")
        + b"\x8f\x5c" + "円玉の枚数   = 1\r\n".encode("cp932")
        + "五円玉の枚数   = 0\r\n一円玉の枚数   = 0\r\n".encode("cp932"))),
    case(name="words are dropped and each prompt comes again", stdin="many\n1234\nlots\n10000\n",
         stdout=out([1, 3, 1, 2, 1, 1, 1, 1], asks=P + P + Q + Q)),
    # once the input has ended no prompt comes; an amount not read stays 0
    case(name="end of input at once", stdin="", stdout=out([0] * 8, asks=P)),
    case(name="end of input after the price: change of -1234", stdin="1234\n",
         stdout=out([0, -1, 0, -2, 0, -3, 0, -4])),
    case(name="a price that ends the input: no second prompt", stdin="1234",
         stdout=out([0, -1, 0, -2, 0, -3, 0, -4], asks=P)),
    case(name="a last line of letters at the price is not asked again", stdin="much",
         stdout=out([0] * 8, asks=P)),
]
assert all(len(l.encode("cp932")) == 17 for l in LABELS)
