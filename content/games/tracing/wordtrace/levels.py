"""Word tracing's levels: short words first, then longer ones that scroll across the board."""

from collections.abc import Iterator

from content.core.lessons import LITERACY, game

#: Each level's worksheets, graded by the length of their words.
LEVELS = (
    (("cat",), ("dog",)),
    (("cat", "pig"), ("sun", "dog")),
    (("cat", "dog", "pig"), ("sun", "bus", "hen")),
    (("fish", "frog", "duck"), ("ball", "cake", "milk")),
    (("fish", "frog", "duck", "bird", "tree"), ("ball", "cake", "milk", "moon", "star")),
    (("apple", "horse", "snake"), ("house", "mouse", "bread")),
    (("apple", "horse", "snake", "zebra", "tiger"), ("house", "mouse", "bread", "chair", "train")),
    (("monkey", "rabbit", "turtle"), ("banana", "orange", "flower")),
    (("monkey", "rabbit", "turtle", "carrot", "spider"), ("banana", "orange", "flower")),
    (("elephant", "umbrella", "octopus"), ("butterfly", "elephant", "umbrella")),
)

LESSONS = [game("WordTracing", LITERACY, span=(2, 4), levels=range(1, len(LEVELS) + 1))]

HEADER = ("#language", "level", "worksheet", "problem", "word", "video", "teaser")
NO_VIDEO = "-"


def video_name(word: str) -> str:
    return f"{word}.m4v"


def teaser_name(word: str) -> str:
    return f"{word}.png"


def words() -> set[str]:
    return {word for level in LEVELS for sheet in level for word in sheet}


#: The word of a long worksheet that ends without its video, with its picture and the word for a
#: short while, so that a play also shows a word without one.
WITHOUT_VIDEO = 4


def rows() -> Iterator[tuple[object, ...]]:
    """Every word has its video but the fourth of a worksheet of five."""
    for level, sheets in enumerate(LEVELS, 1):
        for sheet, sheet_words in enumerate(sheets, 1):
            for number, word in enumerate(sheet_words, 1):
                video = NO_VIDEO if number == WITHOUT_VIDEO else video_name(word)
                yield ("en-US", level, sheet, number, word, video, teaser_name(word))
