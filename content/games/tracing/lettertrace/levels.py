"""Letter tracing's levels: the capitals and then the small letters, by families of strokes."""

from collections.abc import Iterator

from content.core.lessons import LITERACY, game

LEVELS = (
    "LITFE",  # upright and level lines
    "VWAY",  # slants
    "HNMKXZ",
    "OCQGSU",  # curves
    "DPBRJ",  # a stem with a curve
    "litco",
    "adgqe",  # back round the circle
    "rnmhbp",  # down and over
    "usfj",
    "vwyxkz",
)

#: Words that begin with their letter's usual sound, wherever the vocabulary has one.
BONUS_WORDS = {
    word[0]: word
    for word in (
        "apple ball cat dog egg fish goat horse igloo jet kite lion monkey nest octopus pig "
        "queen rabbit sun tiger umbrella van whale xylophone yoyo zebra"
    ).split()
}

LESSONS = [game("LetterTrace", LITERACY, span=(0, 1), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "letter", "word", "video")
NO_BONUS = ("-", "-")


def video_name(word: str) -> str:
    return f"{word}.m4v"


def _bonus(letter: str) -> tuple[str, str]:
    """The letter is drawn over the word's first, so the two must be of one case."""
    word = BONUS_WORDS[letter.lower()]
    return letter + word[1:], video_name(word)


def rows() -> Iterator[tuple[object, ...]]:
    """Either worksheet has all the level's letters. They take turns at the bonuses."""
    for level, letters in enumerate(LEVELS, 1):
        for sheet in (1, 2):
            for number, letter in enumerate(letters, 1):
                bonus = _bonus(letter) if number % 2 == sheet % 2 else NO_BONUS
                yield ("en-US", level, sheet, number, letter, *bonus)
