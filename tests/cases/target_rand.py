"""The target's rand(), for the tables whose programs draw random numbers.

The state is 32 bits: each draw sets state = state * 22695477 + 1 and gives
bits 16 to 30 of the new state (0 to 32767). srand(seed) sets the state to the
seed and then draws one value, which is discarded.
"""


def draws(seed, count):
    """The first `count` values of rand() after srand(seed)."""
    state = seed % 2**32
    state = (state * 22695477 + 1) % 2**32   # the draw that srand discards
    values = []
    for _ in range(count):
        state = (state * 22695477 + 1) % 2**32
        values.append((state >> 16) & 0x7FFF)
    return values


# The generator's known start.
assert draws(1, 3) == [130, 10982, 1090]
