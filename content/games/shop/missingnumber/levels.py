"""Missing number's levels: counting on within ten, with the gap last, inside and first; then
counting back, steps of two, numbers to twenty from digit cards, fives and tens, and last numbers
of three digits chosen among a few cards."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced

HEADER = ("#language", "level", "worksheet", "problem", "numbers", "cards", "answer")
DIGIT_CARDS = "NA"

#: A run and the place of its gap; cards for three-digit answers, else the digit cards.
Problem = tuple[list[int], int, list[int] | None]


def run(start: int, step: int, count: int, gap: int, cards: list[int] | None = None) -> Problem:
    return [start + step * index for index in range(count)], gap, cards


#: Two worksheets a level, four problems each.
LEVELS: list[list[list[Problem]]] = [
    [
        [run(1, 1, 4, 3), run(2, 1, 4, 3), run(4, 1, 4, 3), run(5, 1, 5, 4)],
        [run(1, 1, 3, 2), run(3, 1, 4, 3), run(6, 1, 4, 3), run(0, 1, 4, 3)],
    ],
    [
        [run(1, 1, 4, 1), run(3, 1, 5, 2), run(5, 1, 4, 0), run(6, 1, 5, 3)],
        [run(2, 1, 4, 2), run(4, 1, 5, 1), run(1, 1, 4, 0), run(6, 1, 4, 2)],
    ],
    [
        [run(9, -1, 4, 3), run(10, -1, 5, 2), run(6, -1, 4, 1), run(5, -1, 5, 4)],
        [run(8, -1, 4, 3), run(7, -1, 5, 2), run(10, -1, 4, 0), run(4, -1, 4, 3)],
    ],
    [
        [run(2, 2, 4, 3), run(0, 2, 4, 2), run(1, 2, 5, 1), run(10, 2, 4, 3)],
        [run(2, 2, 5, 4), run(6, 2, 4, 0), run(3, 2, 4, 2), run(12, 2, 4, 1)],
    ],
    [
        [run(10, 1, 4, 3), run(13, 1, 5, 2), run(15, 1, 4, 0), run(16, 1, 4, 3)],
        [run(11, 1, 4, 1), run(14, 1, 5, 4), run(17, 1, 4, 2), run(9, 1, 4, 3)],
    ],
    [
        [run(5, 5, 4, 3), run(0, 5, 5, 2), run(10, 5, 4, 1), run(25, 5, 4, 0)],
        [run(5, 5, 5, 4), run(15, 5, 4, 2), run(30, 5, 4, 3), run(20, 5, 4, 1)],
    ],
    [
        [run(10, 10, 4, 3), run(20, 10, 5, 2), run(0, 10, 4, 1), run(50, 10, 4, 0)],
        [run(30, 10, 5, 4), run(10, 10, 4, 2), run(60, 10, 4, 3), run(40, 10, 4, 1)],
    ],
    [
        [run(31, 1, 4, 3), run(46, 2, 4, 2), run(67, 1, 5, 1), run(88, 2, 4, 3)],
        [run(55, 1, 4, 0), run(72, 2, 5, 4), run(19, 1, 4, 2), run(93, 1, 4, 3)],
    ],
    [
        [
            run(100, 1, 4, 3, [103, 130, 113]),
            run(105, 1, 4, 2, [170, 107, 117]),
            run(118, 1, 4, 1, [119, 190, 129]),
            run(120, 1, 5, 4, [124, 142, 114]),
        ],
        [
            run(110, 1, 4, 3, [131, 113, 103]),
            run(131, 1, 4, 0, [131, 113, 121]),
            run(145, 1, 4, 2, [147, 174, 157]),
            run(199, 1, 4, 1, [210, 200, 190]),
        ],
    ],
    [
        [
            run(100, 10, 4, 3, [103, 130, 140]),
            run(150, 5, 4, 2, [155, 160, 165]),
            run(200, 10, 5, 1, [201, 210, 220]),
            run(300, 50, 4, 3, [400, 450, 350]),
        ],
        [
            run(110, 10, 4, 0, [100, 101, 110]),
            run(500, 5, 4, 2, [505, 510, 550]),
            run(250, 10, 4, 3, [280, 208, 270]),
            run(700, 100, 3, 1, [800, 801, 810]),
        ],
    ],
]

#: Each step where the course counts that far.
LESSONS = paced(
    "MissingNumber", MATH, {1: [1, 2], 2: [3], 3: [4, 5], 5: [6, 7], 7: [8], 9: [9, 10]}
)


def rows() -> Iterator[tuple[object, ...]]:
    for level, sheets in enumerate(LEVELS, 1):
        for sheet, problems in enumerate(sheets, 1):
            for problem, (numbers, gap, cards) in enumerate(problems, 1):
                shown = ",".join("?" if index == gap else str(n) for index, n in enumerate(numbers))
                offered = ",".join(map(str, cards)) if cards else DIGIT_CARDS
                yield "en-US", level, sheet, problem, shown, offered, numbers[gap]
