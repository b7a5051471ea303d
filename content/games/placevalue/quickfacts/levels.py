"""Quick facts' levels: sums, then differences, products and quotients, with more choices and less
time as they go."""

import random
from collections.abc import Iterator

from content.core.lessons import MATH, game

WORKSHEETS = 3
FACTS = 6

#: Each level: its operators, the largest operand, the number of choices and the seconds a fact.
LEVELS = [
    ("+", 5, 2, 0),
    ("+", 9, 3, 15),
    ("-", 9, 4, 12),
    ("+-", 12, 6, 10),
    ("*", 5, 9, 12),
    ("/", 5, 9, 12),
    ("*/", 9, 15, 10),
]

LESSONS = [game("QuickFacts", MATH, span=(6, 9), levels=range(1, len(LEVELS) + 1))]


def _fact(dice: random.Random, operators: str, largest: int) -> tuple[int, str, int, int]:
    sign = dice.choice(operators)
    a, b = dice.randint(1, largest), dice.randint(1, largest)
    if sign == "+":
        return a, sign, b, a + b
    if sign == "-":
        a, b = max(a, b), min(a, b)
        return a, sign, b, a - b
    if sign == "*":
        return a, sign, b, a * b
    return a * b, sign, b, a


def _choices(dice: random.Random, answer: int, count: int) -> list[str]:
    """The answer and its nearest neighbours, in an order of their own."""
    wrong = [n for n in range(max(0, answer - count), answer + count + 1) if n != answer]
    picked = dice.sample(wrong, count - 1) + [answer]
    dice.shuffle(picked)
    return [str(n) for n in picked]


def rows() -> Iterator[tuple[object, ...]]:
    """Language, level, worksheet, problem, seconds, first, second, sign, answer, 15 choices."""
    dice = random.Random(19)
    for level, (operators, largest, choices, seconds) in enumerate(LEVELS, start=1):
        for sheet in range(1, WORKSHEETS + 1):
            sheet_facts: list[tuple[int, str, int, int]] = []
            while len(sheet_facts) < FACTS:
                drawn = _fact(dice, operators, largest)
                if drawn not in sheet_facts:
                    sheet_facts.append(drawn)
            for problem, (a, sign, b, answer) in enumerate(sheet_facts, start=1):
                cells = _choices(dice, answer, choices)
                cells += [""] * (15 - len(cells))
                yield ("en-US", level, sheet, problem, seconds, a, b, sign, answer, *cells)
