EXPECTED = "".join(chr(c) if chr(c).isalnum() else "[%c]" % c for c in range(0x20, 0x7F))


def shape(text):
    if len(text) != 161 or not text.startswith("[ ]") or not text.endswith("[~]"):
        return "not one line of 161 bytes from [ ] to [~]: %r" % text
    return None


CASES = [
    case(name="printable codes in order, letters and digits bare, others bracketed",
         stdout=EXPECTED, check=shape),
]
