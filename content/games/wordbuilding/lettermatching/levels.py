"""The letter matching game's levels: capitals with their small letters, then small letters with
pictures of words that begin with them, from one pair to six."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.common.vocabulary import WORDS, Word
from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 4
CAPITALS = "capitals"
PICTURES = "pictures"

#: A word for each letter that begins with the letter's own sound; q and x have none that does.
FIRST_WORDS = {
    "a": "apple", "b": "bus", "c": "cat", "d": "dog", "e": "egg", "f": "fish", "g": "goat",
    "h": "hat", "i": "igloo", "j": "jar", "k": "kite", "l": "lion", "m": "moon", "n": "nest",
    "o": "octopus", "p": "pig", "r": "ring", "s": "sun", "t": "tree", "u": "umbrella", "v": "van",
    "w": "web", "y": "yarn", "z": "zebra",
}  # fmt: skip
ALL_LETTERS = "abcdefghijklmnopqrstuvwxyz"


@dataclass(frozen=True)
class Level:
    kind: str
    pairs: int

    @property
    def letters(self) -> str:
        return ALL_LETTERS if self.kind == CAPITALS else "".join(FIRST_WORDS)


LEVELS = [
    Level(CAPITALS, 1),
    Level(CAPITALS, 2),
    Level(CAPITALS, 3),
    Level(CAPITALS, 4),
    Level(PICTURES, 2),
    Level(PICTURES, 3),
    Level(PICTURES, 4),
    Level(CAPITALS, 5),
    Level(PICTURES, 5),
    Level(CAPITALS, 6),
    Level(PICTURES, 6),
]

LESSONS = [game("LetterMatching", LITERACY, span=(0, 5), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "pair", "sound", "first", "second")


def word_for(letter: str) -> Word:
    return WORDS[FIRST_WORDS[letter]]


def capital_file(letter: str) -> str:
    return f"upper_{letter}.png"


def small_file(letter: str) -> str:
    return f"lower_{letter}.png"


def picture_file(letter: str) -> str:
    return f"word_{word_for(letter).text}.png"


def _pair(kind: str, letter: str) -> tuple[str, str, str]:
    """The sound of a made pair, and its two pictures."""
    if kind == CAPITALS:
        return f"LetterVoice/{letter}.m4a", capital_file(letter), small_file(letter)
    return f"WordVoice/{word_for(letter).text}.m4a", small_file(letter), picture_file(letter)


def _dealt_letters(level: Level, dice: random.Random) -> Iterator[str]:
    """Every letter comes once before any comes again."""
    while True:
        yield from dice.sample(level.letters, len(level.letters))


def rows() -> Iterator[tuple[object, ...]]:
    """Every other language falls back on these."""
    dice = random.Random(20)
    for number, level in enumerate(LEVELS, 1):
        letters = _dealt_letters(level, dice)
        for sheet in range(1, WORKSHEETS + 1):
            for problem in range(1, PROBLEMS + 1):
                chosen: list[str] = []
                while len(chosen) < level.pairs:
                    if (letter := next(letters)) not in chosen:
                        chosen.append(letter)
                for pair, letter in enumerate(chosen, 1):
                    yield "en-US", number, sheet, problem, pair, *_pair(level.kind, letter)
