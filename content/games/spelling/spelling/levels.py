"""The spelling game's levels: from one missing letter of three to whole words of six."""

import random
from collections.abc import Callable, Iterator
from dataclasses import dataclass

from content.common.vocabulary import Word, words
from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 5
MOST_BALLS = 9
VOWELS = "aeiou"
MISSING = "*"

#: Writes a word with `MISSING` for each letter that drops out. So do those past its end.
Mask = Callable[[str], str]


def _missing_at(*places: int) -> Mask:
    return lambda word: "".join(
        MISSING if place in places else letter for place, letter in enumerate(word)
    )


def _after(given: int) -> Mask:
    return lambda word: word[:given]


def _whole(word: str) -> str:
    return MISSING * len(word)


def _first_vowel(word: str) -> str:
    vowel = next(letter for letter in word if letter in VOWELS)
    return word.replace(vowel, MISSING, 1)


@dataclass(frozen=True)
class Level:
    pool: list[Word]
    mask: Mask
    #: Balls besides those of the missing letters.
    extra_consonants: int = 0
    extra_vowels: int = 0

    def ball_counts(self, word: str) -> tuple[int, int]:
        """Of consonants and of vowels, all told."""
        mask = self.mask(word).ljust(len(word), MISSING)
        missing = [letter for letter, mark in zip(word, mask) if mark == MISSING]
        vowels = sum(letter in VOWELS for letter in missing)
        counts = len(missing) - vowels + self.extra_consonants, vowels + self.extra_vowels
        if sum(counts) > MOST_BALLS:
            raise ValueError(f"{word} needs more balls than the platform holds")
        return counts


SOUNDED_OUT = words(grade=1)
FOUR_LETTERS = words(pattern="(?=....$)[^aeiou]+[aeiou][^aeiouwy]+")
DOUBLED = words(pattern=r"(?=.{3,4}$).*(.)\1.*")
#: With two vowels in the word, too few others are left for four extra balls, so some repeat.
TWO_VOWELS = words(grade=3, pattern="[^aeiou]([aeiou])[^aeiou]+(?!\\1)[aeiou][^aeiou]*")

LEVELS = [
    Level(SOUNDED_OUT, _missing_at(0), extra_consonants=1),
    Level(SOUNDED_OUT, _missing_at(2), extra_consonants=2),
    Level(SOUNDED_OUT, _first_vowel, extra_vowels=2),
    Level(SOUNDED_OUT, _after(1), 1, 1),
    Level(SOUNDED_OUT, _whole),
    Level(SOUNDED_OUT, _whole, 2, 1),
    Level(FOUR_LETTERS, _missing_at(0, 3), 2),
    Level(FOUR_LETTERS, _whole, 1, 1),
    Level(DOUBLED, _whole, 1, 1),
    Level(TWO_VOWELS, _first_vowel, extra_vowels=4),
    Level(words(grade=3), _after(2), 2, 1),
    Level(words(grade=3), _whole, 1, 1),
    Level(words(grade=4), _after(3), 2, 1),
    Level(words(grade=4), _whole, 2, 1),
]

LESSONS = [game("Spelling", LITERACY, span=(2, 9), levels=range(1, len(LEVELS) + 1))]

HEADER = tuple(
    "#language level worksheet problem word mask consonants vowels picture seconds".split()
)


def problems() -> Iterator[tuple[int, int, int, Word]]:
    """Level, worksheet and problem number, and the word. None comes again before all have come."""
    dice = random.Random(1)
    for number, level in enumerate(LEVELS, 1):
        dealt = dice.sample(level.pool, len(level.pool)) * WORKSHEETS
        for index in range(WORKSHEETS * PROBLEMS):
            sheet, problem = divmod(index, PROBLEMS)
            yield number, sheet + 1, problem + 1, dealt[index]


def picture_file(word: Word) -> str:
    return f"{word.text}.jpg"


def rows() -> Iterator[tuple[object, ...]]:
    """Every other language falls back on these."""
    for number, sheet, problem, word in problems():
        level = LEVELS[number - 1]
        task = word.text, level.mask(word.text), *level.ball_counts(word.text)
        voice_time = f"{word.voice.seconds:.2f}"
        yield "en-US", number, sheet, problem, *task, picture_file(word), voice_time
