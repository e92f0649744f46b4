import re
import time

from target_rand import draws

HANDS = ["グー", "チョキ", "パー"]
RESULTS = ["あいこ", "あなたの勝ち", "あなたの負け"]
JUDGE = [[0, 1, 2], [2, 0, 1], [1, 2, 0]]

ASK = "じゃん、けん、ぽん！(1:グー 2:チョキ 3:パー) ＞ "
GAME = r"あなたは(%s)\nコンピュータは(%s)\n(%s)です。\n" % (
    "|".join(HANDS), "|".join(HANDS), "|".join(RESULTS))


def first_draw(seed):
    """rand() % 3 after srand(seed)."""
    return draws(seed, 1)[0] % 3


assert first_draw(1) == 130 % 3


def game(asks, typed):
    """The prompt shown `asks` times, then the game for the typed hand (1 to 3)."""
    def check(text):
        m = re.fullmatch(re.escape(ASK * asks) + GAME, text)
        if m is None:
            return "not %d prompts and one game: %r" % (asks, text)
        mine, theirs, result = m.groups()
        if mine != HANDS[typed - 1]:
            return "the player's hand %s is not the typed %d" % (mine, typed)
        p, c = HANDS.index(mine), HANDS.index(theirs)
        if result != RESULTS[JUDGE[p][c]]:
            return "%s against %s is judged %s" % (mine, theirs, result)
        now = int(time.time())
        if not any(first_draw(s % 2**32) == c for s in range(now - 30, now + 2)):
            return "the computer's hand is not the draw of a seed of the last 30 seconds"
        return None
    return check


# Hands that draw, win and lose against the computer's hand of the current
# second (the run almost always falls into the same second; the judgement is
# checked against the table whatever the computer shows).
C = first_draw(int(time.time()))
PICK = {JUDGE[p][C]: p + 1 for p in range(3)}

CASES = [
    case(name="%s (%d)" % (RESULTS[r], PICK[r]), stdin="%d\n" % PICK[r], check=game(1, PICK[r]))
    for r in range(3)
] + [
    case(name="0, 4 and -1 repeat the prompt", stdin="0\n4\n-1\n1\n", check=game(4, 1)),
    case(name="a word is dropped and the prompt repeated", stdin="paper\n3\n", check=game(2, 3)),
    case(name="input after the hand is not read", stdin="2 3\n", check=game(1, 2)),
    case(name="no input at all: no game", stdin="", stdout=ASK),
    # once the input has ended, the prompt does not come again
    case(name="end of input after numbers out of range and a word", stdin="5\n0\nrock",
         stdout=ASK * 3),
    case(name="a number out of range and the end of input without a line end", stdin="5",
         stdout=ASK),
]
