"""The sound train's levels: whole words first, then onset and rime, three letters, a repeated
sound, digraphs, vowel teams, r-controlled vowels and blends. Each play takes COUNT of a level's
words."""

from collections.abc import Iterator

from content.core.lessons import LITERACY, game

COUNT = 4

#: Each word with "|" between its pieces.
LEVELS = [
    "cat dog sun hat pig bus",
    "c|at h|at m|at s|at b|at r|at",
    "d|og l|og f|og s|un r|un b|un",
    "c|a|t m|a|p b|a|g j|a|m h|a|t p|a|n",
    "p|i|g s|i|t d|o|g h|o|t b|o|x t|o|p",
    "d|a|d p|o|p p|u|p d|i|d m|u|m",
    "sh|i|p ch|i|n sh|o|p th|i|n ch|o|p f|i|sh",
    "d|u|ck s|o|ck r|i|ng b|a|th m|o|th k|i|ng",
    "r|ai|n b|oa|t f|ee|t m|oo|n g|oa|t s|ee|d",
    "c|ar f|or|k c|ar|d c|or|n j|ar p|ar|k",
    "fr|og st|op cl|ap tr|ee pl|ay sw|im",
]

LESSONS = [game("SoundTrain", LITERACY, span=(1, 5), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#level", "count", "-", "-", "piece 1", "piece 2", "piece 3")


def words() -> list[list[str]]:
    """Every word of the game, as its pieces."""
    return [word.split("|") for level in LEVELS for word in level.split()]


def rows() -> Iterator[tuple[object, ...]]:
    for number, level in enumerate(LEVELS, 1):
        for word in level.split():
            pieces = word.split("|")
            yield (number, COUNT, "", "", *pieces, *[""] * (3 - len(pieces)))
