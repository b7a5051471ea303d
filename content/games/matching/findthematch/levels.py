"""Find the match: first two cards of things far apart, then three and four, then things of one
kind that differ less, with fixed and drawn answers."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.common.vocabulary import Word, words
from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 4
RANDOM = "RANDOM"
NO_CHOICE = "-"
MOST_CHOICES = 4
TOPICS = ("animal", "food", "vehicle", "play", "clothes", "nature", "home")


@dataclass(frozen=True)
class Level:
    choices: int
    topics: tuple[str, ...]  # one kind for the harder levels, where things differ less
    drawn_answer: bool  # the answer's place is drawn at play, not fixed in the table


LEVELS = [
    Level(2, TOPICS, False),
    Level(2, TOPICS, True),
    Level(3, TOPICS, False),
    Level(3, TOPICS, True),
    Level(4, TOPICS, False),
    Level(4, TOPICS, True),
    Level(3, ("animal",), False),
    Level(3, ("food",), True),
    Level(4, ("vehicle",), False),
    Level(4, ("animal",), True),
    Level(4, ("food",), False),
    Level(4, ("clothes", "home"), True),
]

LESSONS = [game("VaduVazEzado", LITERACY, span=(0, 3), levels=range(1, len(LEVELS) + 1))]


def picture_file(word: Word) -> str:
    return f"{word.text}.png"


def _pool(level: Level) -> list[Word]:
    return [word for topic in level.topics for word in words(topic=topic)]


def used_words() -> list[Word]:
    """Every word that some level deals, once."""
    seen: dict[str, Word] = {}
    for level in LEVELS:
        for word in _pool(level):
            seen[word.text] = word
    return list(seen.values())


def _choices(level: Level, dice: random.Random) -> list[Word]:
    """Things of different topics where the level mixes them, so that none looks like another."""
    pool = _pool(level)
    if len(level.topics) < level.choices:
        return dice.sample(pool, level.choices)
    topics = dice.sample(level.topics, level.choices)
    return [dice.choice([word for word in pool if word.topic == topic]) for topic in topics]


def rows() -> Iterator[tuple[object, ...]]:
    dice = random.Random(21)
    for number, level in enumerate(LEVELS, 1):
        for sheet in range(1, WORKSHEETS + 1):
            for problem in range(1, PROBLEMS + 1):
                choices = [picture_file(word) for word in _choices(level, dice)]
                answer = RANDOM if level.drawn_answer else dice.randrange(level.choices)
                padded = choices + [NO_CHOICE] * (MOST_CHOICES - len(choices))
                yield (number, sheet, problem, level.choices, answer, *padded)
