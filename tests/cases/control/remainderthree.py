P = "整数値を入力してください。＞ "
DIV = "%dは3で割り切れます。\n"
ONE = "%dを3で割った余りは1です。\n"
TWO = "%dを3で割った余りは2です。\n"

CASES = [case(name="%d" % n, stdin="%d\n" % n, stdout=P + line % n)
         for n, line in [(0, DIV), (-3, DIV), (4, ONE), (5, TWO), (-1, TWO), (-2, TWO), (-4, TWO),
                         (2147483647, ONE), (-2147483648, TWO), (-2147483647, TWO)]] + [
    case(name="4294967299 keeps its low 32 bits (3)", stdin="4294967299\n", stdout=P + DIV % 3),
    case(name="a word is dropped and the prompt repeated", stdin="three\n7\n", stdout=P + P + ONE % 7),
    case(name="full-width digits are not a number", stdin="９\n9\n", stdout=P + P + DIV % 9),
    case(name="end of input", stdin="", stdout=P + DIV % 0),
    case(name="a word that ends the input is not asked again", stdin="x", stdout=P + DIV % 0),
    case(name="end of input after a line with a word", stdin="x\n", stdout=P + P + DIV % 0),
]
