"""The labeling game: a desk, a spiral notepad, its pictures, the word cards and their labels."""

from content.common.vocabulary import WORDS
from content.games.wordbuilding.labeling import levels
from content.kit import *

SHEET_SIZE = (1790, 1510)
HOLES = 11
FIRST_HOLE, HOLE_STEP = 140, 120  # from the sheet's top
HOLE_X = 60
RING_TOP = 40  # of the spiral's first ring, from its top
CARD_HEAD = (88, 214)
CARD_BODY = (504, 214)
CARD_MARGIN = 16  # clear above and below a card, so that the cards of the column do not touch
TEAR_SIZE = (1009, 591)
TEAR_FRAMES = 14
#: Light, so that the tints of the tags show true.
TAG = "#ffffff"
TAG_EDGE = "#d8d8d8"
SLOT_FILL = 0.9
SLOT_BODY_SHOWN = 153 / 255  # the opacity at which the game shows a slot's body

LOW_HORIZON = 0.14  # so that the things stand on the ground

SCENERY = {
    "farm": lambda w, h: scenery.meadow(w, h, horizon=LOW_HORIZON),
    "fruit": lambda w, h: scenery.room(w, h),
    "body": lambda w, h: scenery.room(w, h),
    "road": lambda w, h: scenery.meadow(w, h, horizon=LOW_HORIZON, seed=2),
    "home": lambda w, h: scenery.room(w, h),
    "zoo": lambda w, h: scenery.savanna(w, h, horizon=LOW_HORIZON),
    "toys": lambda w, h: scenery.room(w, h),
    "kitchen": lambda w, h: scenery.room(w, h),
    "sea": lambda w, h: scenery.underwater(w, h),
    "clothes": lambda w, h: scenery.room(w, h),
}


def desk() -> Art:
    return scenery.boards(WIDTH, HEIGHT, darker(WOOD, 0.05), count=7)


def sheet() -> Art:
    width, height = SHEET_SIZE
    paper = rect(width, height, CREAM, 24)
    holes = (
        circle(34, darker(WOOD, 0.05)).at(HOLE_X, FIRST_HOLE + HOLE_STEP * i) for i in range(HOLES)
    )
    return canvas(width + 20, height + 20, shadow(width, height, 0.2).at(width / 2 + 14, height / 2 + 16),
                  paper.holding(holes).at(width / 2, height / 2))  # fmt: skip


def spring() -> Art:
    """The spiral that binds the notepad, ring under ring."""
    rings = (
        ellipse(150, 44, clear(WHITE), stroke=STONE, thickness=14).at(100, RING_TOP + HOLE_STEP * i)
        for i in range(HOLES)
    )
    return canvas(220, 2 * RING_TOP + HOLE_STEP * (HOLES - 1), rings)


def picture(theme: str, words: list[str]) -> Art:
    """The theme's things, each where its label is to go below it."""
    left, top, width, height = levels.PICTURE
    ground = SCENERY[theme](width, height).rounded(30)
    things = []
    for word, place in zip(words, levels.places(len(words))):
        px, py = place.x - left, top - place.y
        things.append(
            ellipse(place.size, place.size * 0.24, clear(WHITE, 0.45)).at(
                px, py + place.size * 0.42
            )
        )
        things.append(WORDS[word].picture(place.size).at(px, py))
    return ground.holding(things)


def card_head() -> Art:
    width, height = CARD_HEAD
    tag = rect(width + 40, height - 2 * CARD_MARGIN, TAG, 40, stroke=TAG_EDGE, thickness=4)
    # Small and near the end, clear of a long word, which the game keeps 60 from the card's end.
    hole = circle(18, darker(WOOD, 0.1)).at(22, height / 2)
    return canvas(width, height, tag.at((width + 40) / 2, height / 2)).holding(hole)


def card_body() -> Art:
    width, height = CARD_BODY
    body = rect(width + 40, height - 2 * CARD_MARGIN, TAG, 30, stroke=TAG_EDGE, thickness=4)
    return canvas(width, height, body.at(width / 2 - 20, height / 2))


def slot_head(size: tuple[int, int]) -> Art:
    """The tag's end, with its eyelet. The game shows it whole and the body at SLOT_BODY_SHOWN, so
    it is drawn as light as the body looks, and the two read as one label."""
    width, height = size
    fill, edge = clear(WHITE, SLOT_FILL * SLOT_BODY_SHOWN), clear(INK, SLOT_BODY_SHOWN)
    shape = rect(width + 30, height, fill, 30, stroke=edge, thickness=4, dash=14)
    eyelet = circle(22, None, stroke=edge, thickness=4).at(width * 0.45, height / 2)
    return canvas(width, height, shape.at((width + 30) / 2, height / 2), eyelet)


def slot_body(size: tuple[int, int], head: int) -> Art:
    width, height = size[0] - head, size[1]
    shape = rect(width + 30, height, clear(WHITE, SLOT_FILL), 24, stroke=INK, thickness=4, dash=14)
    return canvas(width, height, shape.at(width / 2 - 15, height / 2))


def slot_highlight(size: tuple[int, int]) -> Art:
    width, height = size
    return rect(width + 24, height + 24, clear(SUN, 0.3), 30, stroke=SUN, thickness=12)


def tear_frame(index: int) -> Art:
    """The card in its label, peeling away from the left as the frames go on."""
    width, height = TEAR_SIZE
    card = rect(478, 186, TAG, 24, stroke=TAG_EDGE, thickness=4)
    turn = -4.5 * index
    lift = 18 * index
    return canvas(width, height, card.rotated(turn).at(239 + lift * 0.6, height - 28 - 93 - lift))
