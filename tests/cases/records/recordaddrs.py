import re

ADDR = "([0-9A-F]{8})"
FORM = ("c1の大きさ = 24バイト\n"
        "c1のアドレス = " + ADDR + "\n"
        "メンバのアドレス\n" +
        " ".join([ADDR] * 4) + "\n"
        "c2の大きさ = 24バイト\n"
        "c2\\[0\\]のアドレス = " + ADDR + "\n"
        "メンバのアドレス\n" +
        " ".join([ADDR] * 4) + "\n")


def members(text):
    m = re.fullmatch(FORM, text)
    if m is None:
        return "output is not in the expected form"
    a = [int(g, 16) for g in m.groups()]
    for label, record, x in (("c1", a[0], a[1:5]), ("c2[0]", a[5], a[6:10])):
        offsets = [(v - record) % 2**32 for v in x]
        if offsets != [0, 4, 8, 12]:
            return "%s: members at offsets %s from %08X, not 0 4 8 12" % (label, offsets, record)
    return None


CASES = [
    case(name="sizes 24; each record's members at its address + 0, 4, 8, 12",
         stdout_regex=FORM, check=members),
]
