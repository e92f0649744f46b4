import re

ADDR = "([0-9A-F]{8})"
FORM = ("str\\[0\\]\\[0\\]の要素の値        : 'A'\n"
        "str\\[0\\]\\[1\\]の要素の値        : 0x0\n"
        "str\\[1\\]\\[0\\]の要素の値        : 'C'\n"
        "str\\[1\\]\\[1\\]の要素の値        : 0x0\n"
        "str\\[0\\]\\[0\\]のアドレス        : " + ADDR + "\n"
        "str\\[0\\]\\[1\\]のアドレス        : " + ADDR + "\n"
        "str\\[1\\]\\[0\\]のアドレス        : " + ADDR + "\n"
        "str\\[1\\]\\[1\\]のアドレス        : " + ADDR + "\n"
        "str\\[0\\]の先頭要素のアドレス : " + ADDR + "\n"
        "str\\[1\\]の先頭要素のアドレス : " + ADDR + "\n"
        "strの先頭要素のアドレス    : " + ADDR + "\n")


def distances(text):
    m = re.fullmatch(FORM, text)
    if not m:
        return "the output is not in the expected form"
    a = [int(g, 16) for g in m.groups()]
    x = a[0]
    offsets = [(v - x) % 2**32 for v in a]
    if offsets != [0, 1, 2, 3, 0, 2, 0]:
        return "offsets from str[0][0] are %s, expected [0, 1, 2, 3, 0, 2, 0]" % offsets
    return None


CASES = [
    case(name="values, NULs as 0x0, elements row after row, rows 2 apart",
         stdout_regex=FORM, check=distances),
]
