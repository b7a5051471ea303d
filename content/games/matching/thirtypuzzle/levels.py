"""The thirty puzzle's levels: a row of ten with a few holes, then two and three rows, boards that
begin later, and last the numbers past a hundred."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.core.lessons import MATH, paced


@dataclass(frozen=True)
class Level:
    first: int  # the number of the first hole
    count: int  # of holes, 10, 20 or 30
    missing: int
    rows: int  # of the table for the level
    played: int
    shuffled: bool


LEVELS = [
    Level(1, 10, 2, 3, 3, False),
    Level(1, 10, 4, 4, 3, True),
    Level(1, 20, 3, 3, 3, False),
    Level(1, 20, 5, 4, 3, True),
    Level(1, 30, 4, 3, 3, False),
    Level(1, 30, 6, 4, 3, True),
    Level(11, 20, 5, 3, 3, False),
    Level(21, 30, 6, 4, 3, True),
    Level(71, 30, 7, 4, 3, True),
    Level(91, 30, 6, 5, 3, True),
    Level(101, 30, 8, 4, 3, True),
]

#: Each board where the course counts that far.
LESSONS = paced(
    "ThirtyPuzzle",
    MATH,
    {2: [1], 3: [2, 3, 4], 4: [5, 6], 5: [7, 8], 7: [9], 8: [10], 9: [11]},
)


def rows() -> Iterator[tuple[object, ...]]:
    dice = random.Random(30)
    for number, level in enumerate(LEVELS, 1):
        board = list(range(level.first, level.first + level.count))
        for problem in range(1, level.rows + 1):
            # The first problem of a level always leaves a hole in the last line.
            last_line = [dice.choice(board[-10:])] if problem == 1 else []
            rest = [each for each in board if each not in last_line]
            missing = last_line + dice.sample(rest, level.missing - len(last_line))
            answers = ",".join(str(each) for each in sorted(set(missing)))
            yield (number, problem, ",".join(str(each) for each in board), answers,
                   "Y" if level.shuffled else "N", level.played)  # fmt: skip
