TABLE = ["C言語       " " 授業時数:180",
         "情報処理演習" " 授業時数: 80",
         "データベース" " 授業時数: 40"]

CASES = [
    case(name="name field of 12 bytes, hours of 3, precisions and the # flag",
         stdout="\n".join(TABLE) + "\n"
                "\n"
                "0.12 +  0.2 = 0.32\n"
                "0x10 +  0xb = 0x1b\n"),
]
# Widths count bytes: every table line is 25 bytes.
for line in TABLE:
    assert len(line.encode("cp932")) == 25, line
