H = "身長を入力してください。＞ "
W = "体重を入力してください。＞ "


def out(index, asks=H + W):
    return asks + "ローレル指数 = %d\n" % index


CASES = [case(name="height %s, weight %s" % (h, w), stdin="%s\n%s\n" % (h, w), stdout=out(i)) for h, w, i in [
    (160, 50, 122),     # 122.0703125 truncated
    (150, 45, 133),
    (170, 60, 122),
    (100, 10, 100),
    (100, 12, 119),     # extended precision: just below 120
    (200, 12, 14),      # just below 15
    (160, -50, -122),   # truncation toward zero
    (1, 214, 2140000000),
    (1291, 1000000, -4665),   # the cube wraps to -2143282125
    # outside the int range, infinite or NaN: -2147483648
    (1, 215, -2147483648),
    (1, -215, -2147483648),
    (0, 50, -2147483648),
    (0, 0, -2147483648),
    (2048, 60, -2147483648),  # the cube wraps to 0
]] + [
    case(name="words are dropped and each prompt comes again", stdin="tall\n160\nheavy\n50\n",
         stdout=out(122, asks=H + H + W + W)),
    # once the input has ended no prompt comes; a number not read stays 0
    case(name="end of input after the height: weight 0", stdin="160\n", stdout=out(0)),
    case(name="a height that ends the input: no weight prompt", stdin="160", stdout=out(0, asks=H)),
    case(name="end of input at once", stdin="", stdout=out(-2147483648, asks=H)),
    case(name="a last line of letters at the weight is not asked again", stdin="160\nheavy",
         stdout=out(0)),
]
