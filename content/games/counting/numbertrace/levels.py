"""The numbers to trace: a few new ones at a time up to 10, with reviews, and then on to 20."""

import random
from collections.abc import Iterator
from itertools import cycle

from content.core.lessons import MATH, game
from content.games.counting.countfield.kinds import KINDS
from content.games.counting.worksheets import dealt
from content.kit import LOCALES

WORKSHEETS = 3

#: A crowd is shrunk until it fits, and these kinds then stay the largest.
CROWD = 13
KINDS_FOR_CROWDS = ("Ladybug", "Ant", "Cockroach")

#: Each level's numbers. A `range` is traced in its order; a list is a review, and is shuffled.
LEVELS: list[range | list[int]] = [
    range(1, 4),
    range(2, 6),
    [1, 2, 3, 4, 5],
    range(4, 8),
    range(6, 10),
    range(7, 11),
    [6, 7, 8, 9, 10],
    range(10, 13),
    range(12, 16),
    range(15, 19),
    range(18, 21),
    [11, 13, 14, 17, 20],
]
FIRST_BEYOND_TEN = 8

LESSONS = [
    game("NumberTracing", MATH, span=(0, 1), levels=range(1, FIRST_BEYOND_TEN)),
    game("NumberTracing", MATH, span=(2, 3), levels=range(FIRST_BEYOND_TEN, len(LEVELS) + 1)),
]

HEADER = ("#language", "level", "worksheet", "problem", "kind", "count")


def _problems() -> Iterator[tuple[object, ...]]:
    dice = random.Random(1)
    any_kind, large_kind = cycle(KINDS), cycle(KINDS_FOR_CROWDS)
    for level, numbers in enumerate(LEVELS, 1):
        for sheet in range(1, WORKSHEETS + 1):
            counts = numbers if isinstance(numbers, range) else dealt(numbers, len(numbers), dice)
            for problem, count in enumerate(counts, 1):
                yield level, sheet, problem, next(large_kind if count >= CROWD else any_kind), count


def rows() -> Iterator[tuple[object, ...]]:
    """The game has no fallback, so every locale gets its own."""
    return ((locale, *problem) for locale in LOCALES.values() for problem in _problems())
