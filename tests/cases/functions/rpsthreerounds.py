import re
import time

from target_rand import draws

HANDS = ["グー", "チョキ", "パー"]
RESULTS = ["あいこ", "あなたの勝ち", "あなたの負け"]
JUDGE = [[0, 1, 2], [2, 0, 1], [1, 2, 0]]

HEAD = "3回勝負だ\n"
ASK = "じゃん、けん、ぽん！(1:グー 2:チョキ 3:パー) ＞ "
GAME = re.escape(ASK) + r"あなたは(%s)\nコンピュータは(%s)\n(%s)です。\n" % (
    "|".join(HANDS), "|".join(HANDS), "|".join(RESULTS))


def hands(seed, count):
    """rand() % 3 after srand(seed)."""
    return [d % 3 for d in draws(seed, count)]


# srand(1) gives the draws 130, 10982, 1090: hands 1, 2, 1.
assert hands(1, 3) == [1, 2, 1]


def games(asks, players):
    """The output for the prompts shown before each accepted hand (1 to 3)."""
    def check(text):
        found = re.findall(GAME, text)
        if len(found) != len(players):
            return "expected %d games in %r" % (len(players), text)
        computer = []
        for (mine, theirs, result), typed in zip(found, players):
            if mine != HANDS[typed - 1]:
                return "the player's hand %s is not the typed %d" % (mine, typed)
            p, c = HANDS.index(mine), HANDS.index(theirs)
            computer.append(c)
            if result != RESULTS[JUDGE[p][c]]:
                return "%s against %s is judged %s" % (mine, theirs, result)
        now = int(time.time())
        if not any(hands(s % 2**32, len(computer)) == computer for s in range(now - 30, now + 2)):
            return "the computer's hands %r are not the draws of a seed of the last 30 seconds" % computer
        return None
    pattern = re.escape(HEAD) + "".join(re.escape(ASK * (n - 1)) + GAME for n in asks)
    return pattern, check


def game_case(name, stdin, asks, players, tail=""):
    pattern, check = games(asks, players)
    return case(name=name, stdin=stdin, stdout_regex=pattern + re.escape(tail), check=check)


CASES = [
    game_case("three games, one per hand", "1\n2\n3\n", [1, 1, 1], [1, 2, 3]),
    game_case("three games from one line", "3 3 3\n", [1, 1, 1], [3, 3, 3]),
    # Numbers outside 1 to 3 and words only repeat the prompt within the game.
    game_case("0, 4 and -1 ask again in the first game", "0\n4\n-1\n2\n1\n1\n", [4, 1, 1], [2, 1, 1]),
    game_case("words and out-of-range numbers in every game",
              "rock\n1\n9\nchoki\n2\n3x\n", [2, 3, 1], [1, 2, 3]),
    game_case("input after the third game is not read", "1\n1\n1\n2\n2\n", [1, 1, 1], [1, 1, 1]),
    # The end of input ends the match: no game is played without a hand.
    case(name="no input at all", stdin="", stdout=HEAD + ASK),
    game_case("end of input in the second game", "2\n5\n", [1], [2], tail=ASK * 2),
    # once the input has ended, the prompt does not come again
    game_case("end of input after a word in the third game", "3\n1\nscissors", [1, 1], [3, 1], tail=ASK),
    game_case("end of input right after the second hand: no third prompt", "3\n1", [1, 1], [3, 1]),
]
