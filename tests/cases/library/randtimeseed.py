import time

from target_rand import draws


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
