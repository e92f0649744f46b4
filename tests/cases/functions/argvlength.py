def lines(*pairs):
    return "".join("argv[%d] = %s : %d文字\n" % (i, word, n) for i, (word, n) in enumerate(pairs, 1))


CASES = [
    case(name="no arguments: nothing at all", stdout=""),
    case(name="x and yz", args=["x", "yz"], stdout=lines(("x", 1), ("yz", 2))),
    # strlen counts bytes: each full-width character counts 2.
    case(name="three full-width characters are 6 bytes", args=["あいう"], stdout=lines(("あいう", 6))),
    case(name="a quoted word with a blank inside", args=["a b"], stdout=lines(("a b", 3))),
    case(name="an empty argument has length 0", args=["", "z"], stdout=lines(("", 0), ("z", 1))),
    case(name="mixed half- and full-width", args=["Ａb表"], stdout=lines(("Ａb表", 5))),
    case(name="a UTF-8 argument in a UTF-8 locale is measured in code page 932",
         env={"LC_ALL": "C.UTF-8"}, args=["みかん".encode("utf-8")], stdout=lines(("みかん", 6))),
]
