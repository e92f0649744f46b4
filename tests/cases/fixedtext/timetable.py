EXPECTED = ("10月11日(火)\n"
            "1講目\tデータベース\t高木\n"
            "2講目\tCAD\t\t野口\n"
            "3講目\tプログラム実習\t今井\n\n"
            "休み時間に\\120のジュースを買った。\n"
            "放課後は\"C言語\"の勉強だ。\n"
            "時間ですよ！\a\n")

CASES = [
    case(name="timetable, price with a lone 0x5C, quotes and a bell", stdout=EXPECTED),
    case(name="output to a full device ends with status 1 and says so", stdout_to="/dev/full",
         stderr="stdout: write error\n", status=1),
]
assert len(EXPECTED.replace("\n", "\r\n").encode("cp932")) == 163
assert b"\\120" in EXPECTED.encode("cp932")
