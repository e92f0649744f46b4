import re

B = "辺b ＞ "
C = "辺c ＞ "
ANGLE = "角度A ＞ "
ASK = B + C + ANGLE


def triangle(b, c, angle, a):
    return case(name="%s, %s and %s degrees give %s" % (b, c, angle, a),
                stdin="%s\n%s\n%s\n" % (b, c, angle), stdout=ASK + "a ≒ %s\n" % a)


CASES = [triangle(*row) for row in [
    ("3", "4", "90", "4.999997"),  # pi = 3.14159: cos 90 degrees is about 0.0000013
    ("1", "1", "60", "0.999999"),
    ("2", "3", "60", "2.645750"),
    ("3", "4", "0", "1.000000"),
    ("3", "4", "180", "7.000000"),
]] + [
    case(name="a word at each prompt is dropped and the prompt comes again",
         stdin="b\n3\nc\n4\nA\n0\n", stdout=B + B + C + C + ANGLE + ANGLE + "a ≒ 1.000000\n"),
    case(name="end of input before the angle: the angle holds 0", stdin="3\n4\n",
         stdout=ASK + "a ≒ 1.000000\n"),
    # once the input has ended, nothing is asked for again
    case(name="no input at all", stdin="", stdout=B + "a ≒ 0.000000\n"),
    case(name="end of input right after side c", stdin="3\n4",
         stdout=B + C + "a ≒ 1.000000\n"),
    case(name="a word for the angle and the end of input", stdin="3\n4\nA",
         stdout=ASK + "a ≒ 1.000000\n"),
    # The squares leave the double range but the formula is worked in
    # extended precision, so the result stays finite.
    case(name="squares beyond the double range in the middle of the formula",
         stdin="1.5e154\n1.5e154\n30\n", stdout_regex=re.escape(ASK + "a ≒ ") + r"7\.76\d+e\+153\n"),
]
