"""Deals the problems of a worksheet."""

import random
from typing import TypeVar

Problem = TypeVar("Problem")


def dealt(pool: list[Problem], count: int, dice: random.Random) -> list[Problem]:
    """No problem comes again before all have come, and none twice in a row."""
    return (dice.sample(pool, len(pool)) * count)[:count]
