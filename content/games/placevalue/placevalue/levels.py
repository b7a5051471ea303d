"""Place value's levels: from adding ones, over tens and taking away, to carries and a full tank."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced

#: Each level's worksheets, each a list of (answer, start).
LEVELS: list[list[list[tuple[int, int]]]] = [
    # Ones and tens added to an empty tank
    [[(6, 0), (3, 0), (12, 0)], [(5, 0), (8, 0), (14, 0)], [(7, 0), (4, 0), (11, 0)]],
    # Tens and ones added
    [[(47, 20), (35, 12), (26, 3)], [(58, 31), (44, 10), (29, 7)], [(63, 40), (37, 15), (52, 2)]],
    # Taking away
    [[(6, 9), (20, 45), (0, 3)], [(12, 18), (31, 53), (0, 11)], [(4, 7), (40, 64), (10, 16)]],
    # Hundreds, adding and taking away
    [
        [(200, 100), (205, 108), (152, 342)],
        [(300, 120), (248, 139), (117, 305)],
        [(400, 210), (319, 132), (206, 428)],
    ],
    # A carry of ones, and of tens
    [
        [(23, 18), (130, 70), (47, 38)],
        [(31, 27), (120, 90), (52, 46)],
        [(60, 55), (210, 180), (41, 36)],
    ],
    # 99 to 100, more than five hundreds, and the full tanks
    [
        [(100, 99), (999, 998), (760, 540)],
        [(100, 99), (850, 650), (999, 989)],
        [(100, 99), (604, 402), (999, 900)],
    ],
]

#: Tens and ones with the video that explains them, hundreds past ninety, and carries with the
#: column sums that carry.
LESSONS = paced("PlaceValue", MATH, {4: [1, 2], 5: [3], 7: [4], 8: [5], 9: [6]})


def rows() -> Iterator[tuple[object, ...]]:
    """Language, level, worksheet, problem, answer and start."""
    for level, sheets in enumerate(LEVELS, start=1):
        for sheet, problems in enumerate(sheets, start=1):
            for problem, (answer, start) in enumerate(problems, start=1):
                yield ("en-US", level, sheet, problem, answer, start)
