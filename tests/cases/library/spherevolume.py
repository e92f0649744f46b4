import re

P = "半径を入力してください。＞ "


def sphere(typed, radius, volume):
    return case(name="radius %s" % typed, stdin=typed + "\n",
                stdout=P + "半径%sの球の体積は%sです。\n" % (radius, volume))


CASES = [sphere(*row) for row in [
    ("1", "1.000000", "4.188787"),
    ("2", "2.000000", "33.510293"),
    ("0.5", "0.500000", "0.523598"),
    ("0", "0.000000", "0.000000"),
    ("-1", "-1.000000", "-4.188787"),  # the cube keeps the sign
    ("-0", "-0.000000", "-0.000000"),
    # The factor 4.0 / 3.0 * 3.14159 is 4.188786666666666, not ...667.
    ("1000", "1000.000000", "4188786666.666666"),
]] + [
    case(name="a word is dropped and the radius asked for again", stdin="r\n1\n",
         stdout=P + P + "半径1.000000の球の体積は4.188787です。\n"),
    case(name="no input at all", stdin="", stdout=P + "半径0.000000の球の体積は0.000000です。\n"),
    # Redirected output is still in its buffer when pow reports the error.
    case(name="a cube beyond the double range: pow's error comes first, then +INF",
         stdin="1e200\n", merged=True,
         stdout_regex=re.escape("\npow: OVERFLOW error\n" + P + "半径") + r"1\.0+e\+200"
         + re.escape("の球の体積は+INFです。\n")),
]
