"""The cards of each level: the capitals, the small letters, and then pairs that make one sound."""

from collections.abc import Iterator
from string import ascii_lowercase, ascii_uppercase
from typing import NamedTuple

from content.core.lessons import LITERACY, game

SMALL_CARDS_IN_ROW = 3


class Card(NamedTuple):
    trace: str
    word: str

    @property
    def is_large(self) -> bool:
        return len(self.trace) > 1

    @property
    def picture_name(self) -> str:
        return f"{self.word.lower()}_{'large' if self.is_large else 'small'}.jpg"


#: A word for each letter from a to z. The sound of x is heard at the end of its word.
SMALL_WORDS = (
    "ant bus cup duck egg fox goat hat igloo jar key leaf moon nut otter pen queen ring sun tent "
    "umbrella van watermelon box yam zebra"
)
CAPITAL_WORDS = (
    "apple bell cow drum elephant frog gift horse igloo juice kangaroo lemon mango nest octopus "
    "panda queen robot sandwich turtle umbrella violin wolf xylophone yoyo zebra"
)
PAIRS = (
    [Card("sh", "ship"), Card("ch", "chair")],
    [Card("th", "tooth"), Card("wh", "whale")],
    [Card("ck", "duck"), Card("ng", "king")],
    [Card("ee", "tree"), Card("oo", "spoon")],
    [Card("ai", "train"), Card("oa", "boat")],
)


def _in_rows(letters: str, words: str) -> list[list[Card]]:
    cards = [Card(*pair) for pair in zip(letters, words.split(), strict=True)]
    starts = range(0, len(cards), SMALL_CARDS_IN_ROW)
    return [cards[start : start + SMALL_CARDS_IN_ROW] for start in starts]


CAPITAL_LEVELS = _in_rows(ascii_uppercase, CAPITAL_WORDS.title())
LETTER_LEVELS = [*CAPITAL_LEVELS, *_in_rows(ascii_lowercase, SMALL_WORDS)]
LEVELS = [*LETTER_LEVELS, *PAIRS]

FIRST_SMALL_LEVEL = len(CAPITAL_LEVELS) + 1
FIRST_PAIR_LEVEL = len(LETTER_LEVELS) + 1
LESSONS = [
    game("LetterTracingCard", LITERACY, span, levels)
    for span, levels in (
        ((0, 0), range(1, FIRST_SMALL_LEVEL)),
        ((2, 2), range(FIRST_SMALL_LEVEL, FIRST_PAIR_LEVEL)),
        ((4, 4), range(FIRST_PAIR_LEVEL, len(LEVELS) + 1)),
    )
]

HEADER = ("#language", "level", "card", "trace", "word", "picture", "speech")


def rows() -> Iterator[tuple[object, ...]]:
    for level, cards in enumerate(LEVELS, 1):
        for number, card in enumerate(cards, 1):
            yield ("en-US", level, number, *card, card.picture_name, card.word.lower())
