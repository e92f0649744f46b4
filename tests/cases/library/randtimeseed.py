import time


def draws(seed, count):
    """rand() after srand(seed): the target's generator, one value discarded."""
    state = (seed * 22695477 + 1) % 2**32
    values = []
    for _ in range(count):
        state = (state * 22695477 + 1) % 2**32
        values.append((state >> 16) & 0x7FFF)
    return values


assert draws(1, 3) == [130, 10982, 1090]


def seeded_by_time(text):
    numbers = [int(w) for w in text.split(" ")[:-1]]
    now = int(time.time())
    for seed in range(now - 30, now + 2):
        if [d % 10 + 1 for d in draws(seed % 2**32, 10)] == numbers:
            return None
    return "%r are not the draws of a seed of the last 30 seconds" % numbers


CASES = [
    case(name="ten numbers from 1 to 10 drawn after srand(time(NULL)), no newline",
         stdout_regex=r"(?:(?:[1-9]|10) ){10}", check=seeded_by_time),
]
