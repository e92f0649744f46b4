import time

from target_rand import draws

WHO = ["大西君", "丸山君", "高木君", "杉本君", "岩城君"]
WHEN = ["朝早く", "夏休み", "食事中", "放課後", "風呂あがり"]
WHERE = ["学校", "バイト先", "電車の中", "駅のホーム", "コンビニ"]
WHAT = ["宿題をした", "笑い転げた", "泣いた", "喧嘩をした", "走った"]

FORM = "(%s)が(%s)(%s)で(%s)\n" % tuple("|".join(t) for t in (WHO, WHEN, WHERE, WHAT))


def sentence(seed):
    """The sentence after srand(seed): four draws, each taken % 5."""
    i1, i2, i3, i4 = [d % 5 for d in draws(seed, 4)]
    return "%sが%s%sで%s\n" % (WHO[i1], WHEN[i2], WHERE[i3], WHAT[i4])


# The generator's known draws: seed 0 and seed 1.
assert sentence(0) == "丸山君が朝早く電車の中で宿題をした\n"
assert sentence(1) == "大西君が食事中学校で笑い転げた\n"


def seeded_by_clock(text):
    """The run ended just now: its seed is the clock's second at its start."""
    now = int(time.time())
    if any(text == sentence(s % 2**32) for s in range(now - 30, now + 2)):
        return None
    return "%r is not the sentence of any seed of the last 30 seconds" % text


CASES = [
    case(name="one sentence from the four tables, drawn from srand(time(NULL))",
         stdout_regex=FORM, check=seeded_by_clock),
    case(name="the seed counts UTC seconds whatever the time zone",
         env={"TZ": "JST-9"}, stdout_regex=FORM, check=seeded_by_clock),
]
