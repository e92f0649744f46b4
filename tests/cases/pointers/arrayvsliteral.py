import re

FORM = "配列のアドレス = ([0-9A-F]{8})\n文字列定数のアドレス = ([0-9A-F]{8})\nArrays\nString"


def apart(text):
    m = re.fullmatch(FORM, text)
    if m is None:
        return "output is not in the expected form"
    if m.group(1) == m.group(2):
        return "the array and the literal show the same address %s" % m.group(1)
    return None


CASES = [
    case(name="two different addresses, then both strings; no final newline",
         stdout_regex=FORM, check=apart),
]
