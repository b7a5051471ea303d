"""The letter matching game's cards and its table."""

from content.kit import *

CARD_SIZE = (450, 570)
TABLE_SIZE = (3420, 1800)  # wide enough for the widest window, unscaled
LETTER_SIZE = 360
PICTURE_SIZE = 330
#: Card colours; a capital and its small letter never share one, nor a letter and its picture.
BORDERS = (CORAL, INDIGO, TEAL, PLUM, AMBER, WATER, GRASS, PINK)


def _border(index: int) -> str:
    return BORDERS[index % len(BORDERS)]


def letter_card(letter: str, index: int) -> Art:
    return card(*CARD_SIZE, _border(index), taught_letter(letter, LETTER_SIZE, INK))


def picture_card(picture: Art, index: int) -> Art:
    return card(*CARD_SIZE, _border(index), picture)


def table() -> Art:
    """A wooden table under a soft green cloth, on which the cards lie."""
    width, height = TABLE_SIZE
    cloth = rect(width - 400, height - 120, vertical(lighter(GRASS, 0.35), lighter(GRASS, 0.2)), 60)
    stitches = rect(width - 460, height - 180, clear(WHITE), 40, stroke=lighter(GRASS, 0.6),
                    thickness=6, dash=24)  # fmt: skip
    return scenery.boards(width, height, WOOD, count=8).holding(
        shadow(width - 380, height - 90, opacity=0.18).at(width / 2, height / 2 + 14),
        cloth.holding(stitches),
    )
