def total(n):
    return "合計は%dです。\n" % n


CASES = [case(name="arguments %r" % (args,), args=args, stdout=total(n)) for args, n in [
    ([], 0),
    (["10", "20", "-5"], 25),
    # A word converts up to its first byte that is not a digit.
    (["abc", "12abc"], 12),
    (["+7"], 7),
    (["3.9", "-0"], 3),
    ([" 5"], 5),
    (["+-3", "-", "+"], 0),
    (["１２"], 0),
    ([str(n) for n in range(1, 101)], 5050),
    # The sum wraps modulo 2^32.
    (["2147483647", "1"], -2147483648),
    (["-2147483648", "-1"], 2147483647),
]]
