"""The word note's levels: first a short word in exactly its own cells of the note, then longer
words with longer pieces, pieces that stay put, words of two parts, and at last the whole note."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.common.vocabulary import WORDS, Word, words
from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 4
ALPHABET = "bcdfghjklmnpqrstvwxyz"
VOWELS = "aeiou"
NO_SPARE = "-"
TRUE, FALSE = "TRUE", "FALSE"
#: Two words with a free cell between them, and the word that pictures them.
PHRASES = [("a cat", "cat"), ("my hat", "hat"), ("a red bus", "bus"), ("the sun", "sun"),
           ("a big dog", "dog"), ("a hen", "hen"), ("my cup", "cup"), ("the box", "box"),
           ("a fox", "fox"), ("my bed", "bed"), ("a pig", "pig"), ("the net", "net")]  # fmt: skip


@dataclass(frozen=True)
class Level:
    pool: list[str]
    #: How a word is cut into pieces: their lengths in turn, over and over.
    cuts: tuple[int, ...]
    spare_letters: int = 0  # pieces that spell nothing of the word
    rows: int = 1
    refill: bool = False
    locked_spares: bool = False  # the spare pieces lie faded and cannot be moved
    pictured: bool = True


def _texts(pool: list[Word]) -> list[str]:
    return [word.text for word in pool]


LEVELS = [
    Level(_texts(words(grade=1)), (1,)),
    Level(_texts(words(grade=1)), (1,), spare_letters=2),
    Level(_texts(words(grade=1)), (1, 2), spare_letters=2, refill=True),
    Level(_texts(words(pattern="[a-z]{4}")), (2,), spare_letters=2, rows=2),
    Level(_texts(words(pattern="[a-z]{5}")), (3, 2), spare_letters=3, rows=2, locked_spares=True),
    Level([phrase for phrase, _ in PHRASES], (1, 2), spare_letters=2, rows=2),
    Level(_texts(words(pattern="[a-z]{5}")), (4, 1), spare_letters=3, rows=3, pictured=False),
    Level(_texts(words(pattern="[a-z]{6}")), (2, 3, 1), spare_letters=3, rows=3, refill=True),
    Level([phrase for phrase, _ in PHRASES], (3, 1), spare_letters=2, rows=2, pictured=False),
    Level(_texts(words(pattern="[a-z]{6}")), (4, 2), spare_letters=4, rows=3, locked_spares=True),
]

LESSONS = [game("WordNote", LITERACY, span=(3, 9), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "word", "plate", "movable", "spare",
          "picture", "flag", "refill")  # fmt: skip


def picture_word(text: str) -> Word:
    return WORDS[dict(PHRASES).get(text, text)]


def picture_file(text: str) -> str:
    return f"{picture_word(text).text}.png"


def _cut(text: str, cuts: tuple[int, ...]) -> list[str]:
    pieces: list[str] = []
    for part in text.split(" "):
        at, turn = 0, 0
        while at < len(part):
            size = min(cuts[turn % len(cuts)], len(part) - at)
            pieces.append(part[at : at + size])
            at, turn = at + size, turn + 1
    return pieces


def _spares(level: Level, pieces: list[str], dice: random.Random) -> list[str]:
    """Pieces of the same lengths as the word's, of other letters."""
    spares: list[str] = []
    while len(spares) < level.spare_letters:
        size = len(dice.choice(pieces))
        spare = "".join(dice.choice(ALPHABET if i % 2 == 0 else VOWELS) for i in range(size))
        if spare not in pieces and spare not in spares:
            spares.append(spare)
    return spares


def _plate(level: Level, pieces: list[str], spares: list[str], dice: random.Random) -> str:
    """The pieces over the plate's rows, mixed."""
    everything = pieces + spares
    dice.shuffle(everything)
    rows = [everything[row :: level.rows] for row in range(level.rows)]
    return "/".join(",".join(row) for row in rows if row)


def rows() -> Iterator[tuple[object, ...]]:
    """Every language plays the same rows."""
    dice = random.Random(11)
    for number, level in enumerate(LEVELS, 1):
        dealt = iter(dice.sample(level.pool, len(level.pool)) * WORKSHEETS * PROBLEMS)
        for sheet in range(1, WORKSHEETS + 1):
            for problem in range(1, PROBLEMS + 1):
                text = next(dealt)
                pieces = _cut(text, level.cuts)
                spares = _spares(level, pieces, dice)
                movable = ",".join(dict.fromkeys(pieces)) if level.locked_spares else ""
                picture = picture_file(text) if level.pictured else ""
                refill = TRUE if level.refill else FALSE
                plate = _plate(level, pieces, spares, dice)
                yield ("en-US", number, sheet, problem, text, plate, movable, NO_SPARE, picture,
                       FALSE, refill)  # fmt: skip


def pictured() -> set[str]:
    return {picture_word(text).text for level in LEVELS if level.pictured for text in level.pool}
