import re

ADDR = "([0-9A-F]{8})"
FORM = ("str\\[0\\]の要素の値        : 'A'\n"
        "str\\[1\\]の要素の値        : 'B'\n"
        "str\\[2\\]の要素の値        : 0x0\n"
        "str\\[0\\]の要素のアドレス  : " + ADDR + "\n"
        "str\\[1\\]の要素のアドレス  : " + ADDR + "\n"
        "str\\[2\\]の要素のアドレス  : " + ADDR + "\n"
        "strの先頭要素のアドレス : " + ADDR + "\n")


def distances(text):
    m = re.fullmatch(FORM, text)
    if m is None:
        return "output is not in the expected form"
    x, x1, x2, whole = (int(g, 16) for g in m.groups())
    if (x1 - x) % 2**32 != 1 or (x2 - x) % 2**32 != 2:
        return "elements are not at X, X + 1, X + 2: %08X %08X %08X" % (x, x1, x2)
    if whole != x:
        return "the array's address %08X is not that of str[0] %08X" % (whole, x)
    return None


CASES = [
    case(name="values, NUL as 0x0, three consecutive addresses, array = first element",
         stdout_regex=FORM, check=distances),
]
