"""The counting game's levels: from a few stones, over leaves by fives, to both together."""

from collections.abc import Iterator

from content.core.lessons import MATH, game
from content.games.counting.worksheets import dealt_rows

WORKSHEETS = 3
PROBLEMS = 5

#: Stones, and what the branches count together.
Problem = tuple[int, int]


def _stones(*counts: int) -> list[Problem]:
    return [(count, 0) for count in counts]


def _leaves(*counts: int) -> list[Problem]:
    return [(0, count) for count in counts]


#: The problems that each level's worksheets are dealt from.
LEVELS = [
    _stones(1, 2, 3),
    _stones(1, 2, 3, 4, 5),
    _stones(0, 2, 3, 4, 5),
    _stones(4, 5, 6, 7),
    _stones(6, 7, 8, 9, 10),
    _leaves(2, 3, 4, 5, 6),
    _leaves(5, 6, 7, 8, 9, 10),
    [(1, 5), (2, 5), (3, 5), (4, 5), (5, 5), (3, 3), (2, 7)],
    _stones(10, 11, 12, 13, 14, 15),
    _leaves(10, 11, 12, 13, 14, 15),
    _stones(15, 16, 17, 18, 19, 20),
    [(2, 10), (4, 10), (6, 10), (3, 15), (5, 15), (5, 12), (7, 7)],
]

LESSONS = [game("Counting", MATH, span=(0, 3), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "stones", "branches")


def rows() -> Iterator[tuple[object, ...]]:
    """Every other language falls back on these."""
    return (("en-US", *row) for row in dealt_rows(LEVELS, WORKSHEETS, PROBLEMS))
