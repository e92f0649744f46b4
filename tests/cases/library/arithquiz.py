import re
import time

from target_rand import draws

QUESTION = r"(\d+) ([-+%]) (\d+) の結果は？ ＞ "
RIGHT = "正解です。\n"
WRONG = "不正解です。答えは(-?\\d+)です。\n"


def question(seed):
    """(first, operator, second, right answer) that srand(seed) gives."""
    d = draws(seed % 2**32, 3)
    first, second = d[0] % 100 + 1, d[1] % 100 + 1
    if second > first:
        first, second = second, first
    op = "+-%"[d[2] % 3]
    answer = {"+": first + second, "-": first - second, "%": first % second}[op]
    return first, op, second, answer


def quiz(asks, typed, judged=True):
    """The question asked `asks` times, then the judgement of the number `typed`."""
    def check(text):
        m = re.fullmatch(QUESTION * asks + ("(?:%s|%s)" % (re.escape(RIGHT), WRONG) if judged else ""), text)
        if m is None:
            return "not %d questions%s: %r" % (asks, " and a judgement" if judged else "", text)
        first, op, second = int(m.group(1)), m.group(2), int(m.group(3))
        if m.groups()[3:3 * asks] != m.groups()[:3] * (asks - 1):
            return "the question changed when it was asked again"
        if not 1 <= second <= first <= 100:
            return "operands %d and %d are not 1 <= second <= first <= 100" % (first, second)
        now = int(time.time())
        shown = (first, op, second)
        seeds = [s for s in range(now - 30, now + 2) if question(s)[:3] == shown]
        if not seeds:
            return "%d %s %d is not the question of a seed of the last 30 seconds" % shown
        answer = question(seeds[0])[3]
        if judged:
            if typed == answer and not text.endswith(RIGHT):
                return "%d is the right answer to %d %s %d but was not praised" % ((typed,) + shown)
            if typed != answer and not text.endswith("不正解です。答えは%dです。\n" % answer):
                return "%d is wrong for %d %s %d (answer %d) but was judged %r" % (
                    (typed,) + shown + (answer, text))
        return None
    return check


# The right answer to the question of the current second: the run almost
# always falls into the same second.
NOW = int(time.time())
ANSWER = question(NOW)[3]

CASES = [
    case(name="the right answer is praised", stdin="%d\n" % ANSWER,
         check=quiz(1, ANSWER)),
    case(name="a wrong answer is told the right one", stdin="-1\n", check=quiz(1, -1)),
    case(name="0 is judged (right for equal operands' difference or remainder)",
         stdin="0\n", check=quiz(1, 0)),
    case(name="007 is the number 7", stdin="007\n", check=quiz(1, 7)),
    case(name="a word is dropped and the same question asked again",
         stdin="seven\n7\n", check=quiz(2, 7)),
    case(name="end of input: the question without a judgement", stdin="", check=quiz(1, 0, judged=False)),
    # once the input has ended, the question is not asked again
    case(name="a word and then the end of input", stdin="x", check=quiz(1, 0, judged=False)),
    case(name="a word, its line end and then the end of input", stdin="x\n",
         check=quiz(2, 0, judged=False)),
]
