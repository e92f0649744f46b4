Q = "987 + 6543 の答えは？\n＞ "
RIGHT = "正しい結果を入力しました。\n"

CASES = [
    case(name="7530 at once: the question once", stdin="7530\n", stdout=Q + RIGHT),
    case(name="7000 then 7530: the question twice", stdin="7000\n7530\n", stdout=Q * 2 + RIGHT),
    case(name="answers one off either side are wrong", stdin="7529\n7531\n7530\n", stdout=Q * 3 + RIGHT),
    case(name="a number whose low 32 bits are 7530 counts as 7530",
         stdin="4294974826\n", stdout=Q + RIGHT),
    case(name="end of input before the right answer ends without the praise",
         stdin="1\n2\n", stdout=Q * 3),
    case(name="no input at all", stdin="", stdout=Q),
    case(name="a word that is not a number asks again for the answer",
         stdin="seven\n7530\n", stdout=Q + "＞ " + RIGHT),
    # once the input has ended no question comes again
    case(name="a wrong answer that ends the input", stdin="1\n2", stdout=Q * 2),
    case(name="a last line that is not a number", stdin="1\nseven", stdout=Q * 2),
]
