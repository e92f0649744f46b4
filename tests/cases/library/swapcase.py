P = "文字列を入力してください。＞ "


def swapped(line):
    return (P + "変換文字列 = ").replace("\n", "\r\n").encode("cp932") + line + b"\r\n"


CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("Hello World 123", b"Hello World 123\n", swapped(b"hELLO wORLD 123")),
    ("every letter and the signs around them", b"@AZ[`az{\n", swapped(b"@az[`AZ{")),
    ("ア (83 41) becomes ヂ (83 61)", "ア\n".encode("cp932"), swapped(b"\x83\x61")),
    ("ヂ (83 61) becomes ア (83 41)", "ヂ\n".encode("cp932"), swapped(b"\x83\x41")),
    ("bytes without a letter code stay", "あ表ー".encode("cp932") + b"\xff\n",
     swapped("あ表ー".encode("cp932") + b"\xff")),
    ("an empty line", b"\n", swapped(b"")),
    ("a line longer than 255 bytes keeps its first 255", b"a" * 300 + b"\n", swapped(b"A" * 255)),
    ("end of input at once: an empty line", b"", swapped(b"")),
]]
