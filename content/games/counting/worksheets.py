"""Deals the problems of a game's worksheets."""

import random
from collections.abc import Iterator
from typing import TypeVar

Problem = TypeVar("Problem")


def dealt(pool: list[Problem], count: int, dice: random.Random) -> list[Problem]:
    """No problem comes again before all have come, and none twice in a row."""
    return (dice.sample(pool, len(pool)) * count)[:count]


def dealt_rows(pools: list[list[tuple]], worksheets: int, count: int) -> Iterator[tuple]:
    """Level, worksheet, number and the problem's own fields; each level has its pool."""
    dice = random.Random(1)
    for level, pool in enumerate(pools, 1):
        for sheet in range(1, worksheets + 1):
            for number, problem in enumerate(dealt(pool, count, dice), 1):
                yield (level, sheet, number, *problem)
