"""The sentence maker's pictures: a desk with a sketchbook, the tray of word cards, the cards, the
dashed blanks of the sentence line and a picture for each sentence."""

from content.kit import *

WIDTH, HEIGHT = 2560, 1800
# As wide as the tray, so that the longest sentence, its cards in place, still lies on the page;
# down past the sentence line, and low enough at the top to clear the back button.
SKETCHBOOK = (2200, 1000)
CARD_HEIGHT = 128
CARD_DEPTH = 10  # the darker lower edge of a card
CAP_WIDTH = 34
TILE_WIDTH = 32
GUIDE = "#2f7d3a"  # 5:1 on the page
GUIDE_FILL = "#e6f2dc"
GUIDE_STROKE = 8
CARD = INDIGO
IMAGE = (760, 640)  # narrower than the box it is fitted into, to clear the speaker
PLACED_WIDTH = 1000  # the things are placed as on a picture this wide


def backdrop() -> Art:
    """A wooden desk seen from above."""
    return scenery.boards(WIDTH, HEIGHT, WOOD, 7)


def sketchbook() -> Art:
    width, height = SKETCHBOOK
    page = rect(width - 20, height - 30, CREAM, radius=24).at(width / 2, height / 2 + 5)
    under = rect(width - 10, height - 20, darker(CREAM, 0.12), radius=26).at(
        width / 2 + 6, height / 2 + 10
    )
    return canvas(width, height, shadow(width, 60).at(width / 2, height - 20), under, page)


def binding() -> Art:
    """The rings along the top of the sketchbook."""
    width, height = SKETCHBOOK
    rings = [
        rect(26, 80, "#8d8f99", radius=13).holding(rect(14, 60, "#c9cbd3", radius=7)).at(x, 30)
        for x in range(120, width - 100, 90)
    ]
    return canvas(width, height, rings)


def word_tray() -> Art:
    # Under the widest row of cards, and inside the narrowest window.
    return plank(2200, 380, lighter(WOOD, 0.1))


def answer_choice() -> Art:
    """A slab with a darker lower edge, as everything that a child picks up. Its face darkens
    downwards from the indigo, not lightening upwards from it, so that the white word stands at
    4.5:1 over the whole face; the word stands a little above the card's middle, on the face."""
    edge = rect(128, CARD_HEIGHT, darker(CARD, 0.32), radius=34)
    face = rect(128, CARD_HEIGHT - CARD_DEPTH, vertical(CARD, darker(CARD, 0.12)), radius=34)
    return canvas(128, CARD_HEIGHT, edge.at(0, 0, TOP_LEFT), face.at(0, 0, TOP_LEFT))


def answer_choice_shadow() -> Art:
    return rect(128, CARD_HEIGHT, clear(INK, 0.35), radius=34)


_EDGE = GUIDE_STROKE / 2


def _dashes(width: float, y: float) -> str:
    return (
        f'<path d="M0 {y}H{width}" stroke="{GUIDE}" stroke-width="{GUIDE_STROKE}" '
        'stroke-dasharray="16 16"/>'
    )


def guide_centre() -> Art:
    """The middle of a blank: a pale slot between two dashed edges, repeated across its width."""
    height = CARD_HEIGHT - GUIDE_STROKE
    fill = f'<rect x="0" y="{_EDGE}" width="{TILE_WIDTH}" height="{height}" fill="{GUIDE_FILL}"/>'
    return svg(
        TILE_WIDTH,
        CARD_HEIGHT,
        fill + _dashes(TILE_WIDTH, _EDGE) + _dashes(TILE_WIDTH, CARD_HEIGHT - _EDGE),
    )


def guide_cap(left: bool) -> Art:
    top, bottom, side = _EDGE, CARD_HEIGHT - _EDGE, _EDGE
    shape = f"M{CAP_WIDTH} {top}Q{side} {top} {side} 34V94Q{side} {bottom} {CAP_WIDTH} {bottom}"
    arc = (
        f'<path d="{shape}Z" fill="{GUIDE_FILL}"/>'
        f'<path d="{shape}" fill="none" stroke="{GUIDE}" stroke-width="{GUIDE_STROKE}" '
        'stroke-dasharray="16 12"/>'
    )
    cap = svg(CAP_WIDTH, CARD_HEIGHT, arc)
    return cap if left else cap.flipped()


def dotted(kind: str) -> Art:
    dot = circle(8, GUIDE)
    if kind == "hori":
        return canvas(16, 8, dot.at(8, 4))
    if kind == "vert":
        return canvas(8, 16, dot.at(4, 8))
    return canvas(22, 22, [dot.at(x, y) for x in (5.5, 16.5) for y in (5.5, 16.5)])


def scene_picture(*things: tuple[str, float, float, float]) -> Art:
    """Illustrations by name, size and place on a soft page of IMAGE's size."""
    width, height = IMAGE
    ground = rect(width, height * 0.3, GRASS).at(width / 2, height * 0.85)
    air = rect(width, height, vertical("#d8f0fb", "#eefaff"))
    shift = (PLACED_WIDTH - width) / 2
    things_ = [emoji(name, size).at(x - shift, y) for name, size, x, y in things]
    return canvas(width, height, air, ground, things_).rounded(30)
