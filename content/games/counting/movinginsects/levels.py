"""The sums: adding within 3, 5 and 9, taking away likewise, nothing as a number, then any of them."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced
from content.games.counting.worksheets import dealt_rows

WORKSHEETS = 3
WORKS = 5

#: A keyword and its operands.
Work = tuple[object, ...]


def _adding(*totals: int) -> list[Work]:
    return [("PLUS", total - more, more) for total in totals for more in range(1, total)]


def _taking_from(*counts: int) -> list[Work]:
    return [("MINUS", count, gone) for count in counts for gone in range(1, count)]


def _with_nothing(*counts: int) -> list[Work]:
    all_gone = [("MINUS", count, count) for count in counts]
    return all_gone + [("PLUS", counts[0], 0), ("MINUS", counts[-1], 0)]


#: The works that each level's worksheets are dealt from.
LEVELS: list[list[Work]] = [
    [("PLUS", count, 1) for count in range(1, 5)],
    _adding(3, 4, 5),
    [("MINUS", count, 1) for count in range(2, 6)],
    _taking_from(3, 4, 5),
    _with_nothing(2, 3, 4, 5),
    _adding(6, 7),
    _taking_from(6, 7),
    _adding(8, 9),
    _taking_from(8, 9),
    [("RANDOM_PLUS",)],
    [("RANDOM_MINUS",)],
    [("RANDOM",)],
]

#: Each step where the course's tests ask for it.
LESSONS = paced(
    "MovingInsects", MATH, {2: [1, 2], 3: [3, 4], 4: [5, 6], 5: [7, 8], 6: [9, 10], 7: [11, 12]}
)

HEADER = ("#level", "worksheet", "work", "keyword", "left", "right")


def rows() -> Iterator[tuple[object, ...]]:
    return dealt_rows(LEVELS, WORKSHEETS, WORKS)
