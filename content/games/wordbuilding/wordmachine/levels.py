"""The word machine's levels: real words of three letters, then four, five and six, each length
first alone and then with made-up words among them."""

import random
from collections.abc import Iterator
from dataclasses import dataclass

from content.common.vocabulary import Word, words
from content.core.lessons import LITERACY, game

WORKSHEETS = 3
PROBLEMS = 5
NO_PICTURE = "-"  # A field of the table cannot be empty.
LEGIT = "LEGIT"
MADEUP = "MADEUP"

#: Words that can be sounded out letter by letter, and mean nothing.
MADE_UP = {
    3: ["zat", "mip", "vog", "lun", "fep", "dib", "kov", "nim", "jad", "yut", "hib", "sek"],
    4: ["blim", "frap", "snet", "plin", "drok", "spov", "trum", "glep", "brid", "flom"],
    5: ["flimp", "grast", "trisk", "plont", "drimp", "blosk", "prent", "stram"],
    6: ["grimat", "bantog", "lufsim", "dremop", "tolbin", "fasnip"],
}
_ONLY_LETTERS = "[a-z]"


def real_words(length: int) -> list[Word]:
    if length == 3:
        return words(grade=1)
    return words(pattern=_ONLY_LETTERS * length)


@dataclass(frozen=True)
class Level:
    length: int
    made_up: int  # of the problems of a worksheet


LEVELS = [
    Level(3, 0),
    Level(3, 2),
    Level(4, 0),
    Level(4, 2),
    Level(5, 0),
    Level(5, 2),
    Level(6, 0),
    Level(6, 2),
    Level(4, 3),
    Level(5, 3),
]

LESSONS = [game("WordMachine", LITERACY, span=(2, 9), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "type", "word", "right", "wrong", "spoken")


def picture_file(word: Word) -> str:
    return f"{word.text}.png"


def _kinds(level: Level, sheet: int, dice: random.Random) -> list[str]:
    """Which problems are made up: the first worksheet ends with one, the second with a real word."""
    kinds = [MADEUP] * level.made_up + [LEGIT] * (PROBLEMS - level.made_up)
    dice.shuffle(kinds)
    if level.made_up and sheet <= 2:
        last = MADEUP if sheet == 1 else LEGIT
        kinds.remove(last)
        kinds.append(last)
    return kinds


def rows() -> Iterator[tuple[object, ...]]:
    """Every other language falls back on these."""
    dice = random.Random(7)
    for number, level in enumerate(LEVELS, 1):
        pool = real_words(level.length)
        made_up = iter(dice.sample(MADE_UP[level.length], len(MADE_UP[level.length])) * 3)
        real = iter(dice.sample(pool, len(pool)) * 3)
        for sheet in range(1, WORKSHEETS + 1):
            for problem, kind in enumerate(_kinds(level, sheet, dice), 1):
                head = ("en-US", number, sheet, problem, kind)
                if kind == MADEUP:
                    word = next(made_up)
                    yield *head, word, NO_PICTURE, NO_PICTURE, word
                    continue
                word = next(real)
                wrong = dice.choice([other for other in pool if other != word])
                yield *head, word.text, picture_file(word), picture_file(wrong), word.text


def pictured_words() -> set[str]:
    return {word.text for level in LEVELS for word in real_words(level.length)}
