"""The picture quiz's cards, its classroom and the pictures of its words."""

from content.common.vocabulary import WORDS
from content.kit import *

#: The masks of the question's and of an answer's picture, in the same proportions, since one
#: picture of each word is stretched to 0.85 of either.
QUESTION_MASK = (830, 684)
ANSWER_MASK = (594, 489)
PICTURE_SHARE = 0.85
PICTURE = (round(QUESTION_MASK[0] * PICTURE_SHARE), round(QUESTION_MASK[1] * PICTURE_SHARE))

QUESTION_PICTURE_CARD = (960, 820)
QUESTION_TEXT_CARD = (2240, 440)
#: Three of these stand 838 apart: narrower than that by a fair gap, and clear of the sides of a
#: 4:3 window, which is 2400 wide.
ANSWER_PICTURE_CARD = (650, 560)
ANSWER_TEXT_CARD = (2240, 190)  # 219 apart, and clear of the sides of a 4:3 window

FRAME = TEAL
WRONG = "#8f201c"  # a deep brick red, at 3:1 against the wood of a card unchosen
WRONG_PAPER = blend(CREAM, CORAL, 0.18)
BACK = INDIGO


def word_picture(shown: tuple[str, ...]) -> Art:
    """One thing, or two side by side, on a clear ground."""
    width, height = PICTURE
    if len(shown) == 1:
        return canvas(width, height, WORDS[shown[0]].picture(height * 0.9))
    side = width * 0.48
    return canvas(
        width,
        height,
        (
            WORDS[word].picture(side).at(width * (0.25 + 0.5 * index), height / 2)
            for index, word in enumerate(shown)
        ),
    )


def mask(size: tuple[int, int]) -> Art:
    width, height = size
    return rect(width, height, WHITE, min(width, height) * 0.08)


def question_picture_card(wrong: bool = False) -> Art:
    return panel(
        *QUESTION_PICTURE_CARD, WRONG if wrong else WOOD, paper=WRONG_PAPER if wrong else CREAM
    )


def question_text_card(wrong: bool = False) -> Art:
    return panel(
        *QUESTION_TEXT_CARD, WRONG if wrong else WOOD, paper=WRONG_PAPER if wrong else CREAM
    )


def answer_front(size: tuple[int, int], wrong: bool = False) -> Art:
    return card(*size, WRONG if wrong else FRAME, paper=WRONG_PAPER if wrong else CREAM)


def answer_back(size: tuple[int, int]) -> Art:
    """Stars on the back, which shows once the card has turned over."""
    width, height = size
    count = max(1, round(width / height))
    stars = row((star(height * 0.42, SUN) for _ in range(min(count, 5))), height * 0.3)
    return card(width, height, darker(BACK, 0.15), stars, paper=BACK)


def classroom() -> Art:
    """A quiet wall for the question and a floor for the answers; it is stretched to the window."""
    return scenery.room(horizon=0.5, wall="#fdebc8")


def icon_motif() -> Art:
    word = slab(150, 70, CREAM, text("cat", 52, INK))
    picture = card(120, 110, FRAME, WORDS["cat"].picture(86))
    return column([word, picture], 14)
