"""The multiplication board's levels: one string, then two to four, then five to nine, with odd
and even multiplicands, up to nine times nine."""

from collections.abc import Iterator

from content.core.lessons import MATH, game

WORKSHEETS = 3

#: Each level's worksheets, each a list of (multiplicand, multiplier): lamps on a string, strings.
LEVELS: list[list[list[tuple[int, int]]]] = [
    [[(2, 1), (3, 1), (5, 1)], [(1, 1), (4, 1), (6, 1)], [(3, 1), (7, 1), (2, 1)]],
    [[(2, 2), (3, 2), (4, 2)], [(5, 2), (2, 2), (1, 2)], [(3, 2), (6, 2), (4, 2)]],
    [[(2, 3), (3, 3), (4, 4)], [(5, 3), (2, 4), (3, 4)], [(1, 4), (4, 3), (5, 4)]],
    [[(2, 5), (3, 6), (4, 5)], [(3, 5), (2, 6), (5, 5)], [(1, 6), (4, 6), (3, 5)]],
    [[(2, 7), (3, 8), (4, 9)], [(3, 7), (2, 9), (5, 8)], [(6, 7), (2, 8), (3, 9)]],
    [[(6, 4), (7, 6), (9, 9)], [(8, 5), (6, 7), (9, 9)], [(7, 3), (8, 6), (9, 9)]],
]

LESSONS = [game("MultiplicationBoard", MATH, span=(8, 9), levels=range(1, len(LEVELS) + 1))]


def rows() -> Iterator[tuple[object, ...]]:
    """Language, level, problem, worksheet, multiplicand, multiplier and product."""
    for level, sheets in enumerate(LEVELS, start=1):
        for sheet, problems in enumerate(sheets, start=1):
            for problem, (lamps, strings) in enumerate(problems, start=1):
                yield ("en-US", level, problem, sheet, lamps, strings, lamps * strings)
