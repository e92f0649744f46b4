LINES = ["氏名        " "      身長" "   体重" "   年齢",
         "北川由紀恵  " "     162.4" "  48.50" "     19",
         "西村静香    " "     157.3" "  58.50" "     18",
         "平野直美    " "     154.7" "  42.20" "     19"]

CASES = [
    case(name="fixed-width columns counted in bytes", stdout="\n".join(LINES) + "\n"),
]
for line in LINES:
    assert len(line.encode("cp932")) == 36, line
