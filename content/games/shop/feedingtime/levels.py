"""Feeding time's levels: heaps of fruit first, then fruit against numbers, numbers of one to four
digits, and last sums, differences, products and shares on either side."""

import random
from collections.abc import Iterator

from content.core.lessons import MATH, paced

HEADER = (
    "#level",
    "problemCount",
    "problem",
    "left1 count",
    "left2 count",
    "left property",
    "left operator",
    "right1 count",
    "right2 count",
    "right property",
    "right operator",
)
FRUIT, NUMBER, PLAIN = "image", "number", "none"
PROBLEMS = 5

#: A side: what it shows, its first count, its second and its operator.
Side = tuple[str, int, int, str]


def fruits(count: int) -> Side:
    return (FRUIT, count, 0, PLAIN)


def number(value: int) -> Side:
    return (NUMBER, value, 0, PLAIN)


def sum_of(first: int, second: int, operator: str = "+") -> Side:
    return (NUMBER, first, second, operator)


def value(side: Side) -> int:
    _, first, second, operator = side
    return {
        "+": first + second,
        "-": first - second,
        "*": first * second,
        "/": first // second if second else 0,
    }.get(operator, first)


#: Each level's pairs; every level holds larger, equal and smaller ones, and more than it plays.
LEVELS: list[list[tuple[Side, Side]]] = [
    [
        (fruits(a), fruits(b))
        for a, b in ((3, 1), (2, 2), (1, 4), (5, 2), (4, 4), (2, 5), (3, 3), (1, 2))
    ],
    [
        (fruits(a), fruits(b))
        for a, b in ((7, 4), (6, 6), (5, 9), (10, 8), (8, 8), (6, 10), (9, 7), (4, 7))
    ],
    [(fruits(a), number(b)) for a, b in ((6, 3), (5, 5), (2, 8), (9, 4), (7, 7), (3, 6))]
    + [(number(a), fruits(b)) for a, b in ((8, 10), (4, 4), (10, 6))],
    [
        (number(a), number(b))
        for a, b in ((9, 6), (3, 3), (2, 7), (8, 1), (5, 5), (4, 9), (6, 0), (0, 2))
    ],
    [
        (number(a), number(b))
        for a, b in ((21, 12), (45, 45), (38, 83), (70, 17), (66, 66), (59, 95), (30, 13), (19, 91))
    ],
    [
        (sum_of(a, b), number(c))
        for a, b, c in (
            (4, 3, 5),
            (2, 6, 8),
            (5, 4, 10),
            (7, 2, 6),
            (3, 3, 6),
            (6, 5, 13),
            (8, 1, 9),
        )
    ],
    [
        (sum_of(a, b, "-"), number(c))
        for a, b, c in (
            (9, 4, 3),
            (8, 2, 6),
            (7, 5, 4),
            (10, 3, 7),
            (6, 1, 6),
            (12, 5, 7),
            (9, 9, 1),
        )
    ],
    [
        (sum_of(12, 7), sum_of(10, 8)),
        (sum_of(6, 6), sum_of(15, 3, "-")),
        (sum_of(9, 5), sum_of(20, 4, "-")),
        (fruits(7), sum_of(3, 4)),
        (sum_of(11, 2, "-"), fruits(8)),
        (sum_of(13, 4), sum_of(9, 8)),
        (sum_of(14, 6, "-"), sum_of(2, 9)),
    ],
    [
        (number(a), number(b))
        for a, b in (
            (305, 350),
            (1000, 999),
            (472, 472),
            (2024, 2042),
            (868, 686),
            (1500, 1500),
            (9999, 1111),
            (640, 604),
        )
    ],
    [
        (sum_of(3, 4, "*"), number(12)),
        (sum_of(12, 3, "/"), sum_of(2, 2, "*")),
        (sum_of(5, 5, "*"), sum_of(30, 3, "/")),
        (sum_of(20, 4, "/"), sum_of(2, 3)),
        (sum_of(6, 2, "*"), sum_of(24, 2, "/")),
        (sum_of(18, 3, "/"), sum_of(2, 4, "*")),
        (sum_of(4, 4, "*"), sum_of(9, 9)),
    ],
]

#: Fruit against fruit from the first days; numbers of four digits, products and shares at the end.
LESSONS = paced("FeedingTime", MATH, {0: [1], 1: [2, 3], 2: [4], 5: [5, 6], 6: [7, 8], 9: [9, 10]})


def rows() -> Iterator[tuple[object, ...]]:
    dice = random.Random(7)
    for level, pairs in enumerate(LEVELS, 1):
        for index, (left, right) in enumerate(dice.sample(pairs, len(pairs)), 1):
            yield (
                level,
                PROBLEMS,
                index,
                *left[1:3],
                left[0],
                left[3],
                *right[1:3],
                right[0],
                right[3],
            )
