"""The number matching game's levels: numerals with dots to five, then to ten, numerals with
groups of things, dots with things, and last the numbers to twenty."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import MATH, game

WORKSHEETS = 3
PROBLEMS = 4
NUMERAL = "numeral"
DOTS = "dots"
THINGS = "things"
#: Illustrations that are counted; each reads plainly when small, and stands at 3:1 on the cream
#: of its card.
THINGS_COUNTED = ("red-apple", "strawberry", "lady-beetle", "grapes", "penguin", "cherries")


@dataclass(frozen=True)
class Level:
    first: str  # the face of the first card
    second: str
    numbers: range
    pairs: int


LEVELS = [
    Level(NUMERAL, DOTS, range(1, 4), 2),  # the larger cards
    Level(NUMERAL, DOTS, range(1, 6), 3),
    Level(NUMERAL, DOTS, range(1, 11), 3),
    Level(NUMERAL, THINGS, range(1, 6), 3),
    Level(NUMERAL, THINGS, range(1, 11), 4),
    Level(DOTS, THINGS, range(1, 11), 4),
    Level(NUMERAL, DOTS, range(1, 11), 5),
    Level(NUMERAL, THINGS, range(1, 11), 5),
    Level(NUMERAL, DOTS, range(11, 21), 3),
    Level(NUMERAL, THINGS, range(11, 21), 3),
    Level(NUMERAL, DOTS, range(1, 21), 4),
    Level(DOTS, THINGS, range(5, 21), 5),
]

LESSONS = [game("NumberMatching", MATH, span=(0, 4), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "pair", "sound", "first", "second")


def numeral_file(number: int) -> str:
    return f"numeral_{number}.png"


def dots_file(number: int) -> str:
    return f"dots_{number}.png"


def things_file(number: int, thing: str) -> str:
    return f"{thing}_{number}.png"


def face_file(face: str, number: int, thing: str) -> str:
    if face == NUMERAL:
        return numeral_file(number)
    return dots_file(number) if face == DOTS else things_file(number, thing)


def all_things() -> Iterator[tuple[int, str]]:
    """Every count of every thing that some level shows."""
    seen: set[tuple[int, str]] = set()
    for level in LEVELS:
        if THINGS in (level.first, level.second):
            seen.update((number, thing) for number in level.numbers for thing in THINGS_COUNTED)
    yield from sorted(seen)


def rows() -> Iterator[tuple[object, ...]]:
    """Every other language falls back on these."""
    dice = random.Random(15)
    for number, level in enumerate(LEVELS, 1):
        for sheet in range(1, WORKSHEETS + 1):
            for problem in range(1, PROBLEMS + 1):
                chosen = dice.sample(level.numbers, level.pairs)
                thing = dice.choice(THINGS_COUNTED)
                for pair, count in enumerate(chosen, 1):
                    first = face_file(level.first, count, thing)
                    second = face_file(level.second, count, thing)
                    yield "en-US", number, sheet, problem, pair, f"NumberVoice/D_{count}.m4a", first, second
