"""The desk, the paper and the things on it."""

from content.kit import *

PAPER, PAPER_SIZE = "#fffdf6", (2390, 1660)
#: Clear under the sheets, so that their lower edge shows above the screen's: at 40 it stands 17
#: pixels above it at 1024 x 768, where nothing a child must see comes within 16.
PAPER_FOOT = 40
HIGHLIGHT = "#ffe9a3"
RIGHT_GREEN = "#2c7a33"
#: A chosen wrong answer greys; its rim stands at 3:1 against the amber rim that it had, so that
#: the child sees which one it was.
WRONG_RIM = "#555555"
#: An answer's face and rim.
ANSWER_COLOURS = {
    "normal": (CREAM, AMBER),
    "right": ("#e6f6d8", RIGHT_GREEN),
    "wrong": ("#f4f2ee", WRONG_RIM),
}

QUESTION_FRAME = (852, 876)
ILLUSTRATION_FRAME = (960, 800)
ANSWER_CARD = (522, 648)
ORDER_CARD = (479, 345)
WORD_CARD = (192, 128)
CARD_RADIUS, FRAME_RADIUS = 24, 36


def desk() -> Art:
    """A wooden desk, with things lying on it for when the last sheet has gone."""
    pencils = (
        pencil(520, colour).rotated(turn).at(x, y)
        for colour, turn, x, y in ((CORAL, -62, 580, 1280), (TEAL, -78, 740, 1320))
    )
    return scenery.boards(count=5).holding(
        pencils,
        emoji("books", 520).at(1920, 600),
        emoji("red-apple", 260).at(1960, 1340),
        emoji("straight-ruler", 420).rotated(20).at(640, 600),
    )


def pencil(length: float, colour: str = SUN) -> Art:
    point = polygon([(430, 0), (520, 28), (430, 56)], SAND)
    lead = polygon([(490, 19), (520, 28), (490, 37)], INK)
    barrel = rect(400, 56, colour).holding(rect(400, 16, darker(colour, 0.15)).at(200, 48))
    rubber = rect(60, 56, PINK, 16).at(30, 28)
    return canvas(520, 56, rubber, point, lead, barrel.at(232, 28)).fit(length)


def sheet() -> Art:
    """It ends with a soft shadow a little above the screen's edge."""
    width, height = PAPER_SIZE
    return canvas(
        width,
        height,
        shadow(width - 60, 50, 0.3).at(width / 2, height - PAPER_FOOT),
        rect(width, height - PAPER_FOOT, PAPER, 12).at(width / 2, 0, TOP),
    )


def paper_stack() -> Art:
    """The sheets beneath, each turned its own way, end no lower than the sheet on top, the lowest
    of their corners too."""
    width, height = PAPER_SIZE
    sheets = (
        rect(width, height - PAPER_FOOT - 20, colour, 6).rotated(turn).at(width / 2 + 40, 24, TOP)
        for colour, turn in ((clear(INK, 0.25), 1.1), ("#e9dfc6", -0.8), ("#f5eedb", 0.6))
    )
    return canvas(width + 80, height + 30, sheets)


def title_strip() -> Art:
    return pill(2160, 104, horizontal(HIGHLIGHT, HIGHLIGHT, clear(HIGHLIGHT, 0.25)))


def speaker(pressed: bool) -> Art:
    return canvas(230, 230, button(180, "speaker", CORAL if pressed else AMBER, pressed))


def tray() -> Art:
    """The game stretches it to the room that it has under the question."""
    return felt_tray(2188, 752, lighter(TEAL, 0.35))


def _tile(width: float, height: float, colour: str, edge: str, radius: float = 32) -> Art:
    """A face in a thin rim, which is thicker below."""
    face = rect(width - 8, height - 16, colour, radius - 4).at(4, 4, TOP_LEFT)
    return rect(width, height, edge, radius).holding(face)


def loose_card(width: float, height: float) -> Art:
    return _tile(width, height, CREAM, AMBER, CARD_RADIUS)


def card_shadow(width: float, height: float) -> Art:
    return rect(width, height, clear(INK, 0.35), CARD_RADIUS)


def illustration_mount() -> Art:
    return rect(*ILLUSTRATION_FRAME, CREAM, FRAME_RADIUS)


def illustration_frame() -> Art:
    return rect(*ILLUSTRATION_FRAME, None, FRAME_RADIUS, WOOD, 26)


def question_frame(fill: str | None = CREAM) -> Art:
    width, height = QUESTION_FRAME
    return canvas(width, height, rect(width - 36, height - 36, fill, FRAME_RADIUS, WOOD, 20))


def matching_frame() -> Art:
    return canvas(530, 404, loose_card(530, 392).at(0, 4, TOP_LEFT))


#: Where the code sets an answer's letter, from the box's or the card's top-left corner, and the
#: badge round it, which is larger than the letter's capital so that the letter stands within. A
#: box's badge has about as much room on its left as before the text on its right; a card's keeps
#: clear of the card's rim, which a larger one at 70 touched, and reaches no further into the
#: picture, which is drawn over it.
BADGE_SIZE = 104
BOX_BADGE, CARD_BADGE = (80, 80), (74, 74)
#: The right frame's tick, which covers the letter, lies within the corner that the game keeps
#: whole when it stretches the frame (126 across, 131 down), so that no edge of it is smeared.
TICK, TICK_SIZE = (68, 68), 112


def _badge(state: str, size: float) -> Art:
    """Under an answer's letter, whose thin green or grey strokes are lost on a dark ground."""
    return circle(size, WHITE, stroke=ANSWER_COLOURS[state][1], thickness=4)


def answer_box(width: float, state: str) -> Art:
    if state == "right":
        return _tile(width, 180, RIGHT_GREEN, darker(RIGHT_GREEN))
    badge = _badge(state, BADGE_SIZE).at(*BOX_BADGE)
    return _tile(width, 180, *ANSWER_COLOURS[state]).holding(badge)


def answer_card(state: str) -> Art:
    """A right card has no badge: the right frame's tick, smaller than a badge, covers its letter."""
    width, height = ANSWER_CARD
    face = _tile(width - 12, height - 12, *ANSWER_COLOURS[state])
    badge = None if state == "right" else _badge(state, BADGE_SIZE).at(*CARD_BADGE)
    return canvas(width, height, face, badge)


def right_frame() -> Art:
    """Stretched around a card; the tick in its corner covers the letter."""
    outline = rect(168, 168, None, 32, RIGHT_GREEN, 12)
    tick = rect(TICK_SIZE, TICK_SIZE, RIGHT_GREEN, 32).holding(symbol("tick", 70)).at(*TICK)
    return canvas(180, 180, outline, tick)


def writing_lines() -> Art:
    """The lines of the capitals' tops, of the small letters' tops, and the baseline."""
    width, blue = 2240, lighter(WATER, 0.35)
    return canvas(
        width,
        480,
        line([(4, 17), (width - 4, 17)], blue, 5),
        line([(4, 167), (width - 4, 167)], blue, 5, 24),
        line([(4, 468), (width - 4, 468)], lighter(CORAL, 0.3), 7),
    )


def blackboard() -> Art:
    return scenery.boards().holding(panel(2440, 1680, BARK, paper="#2f4a3e"))


def ticked_sheet() -> Art:
    """The motif of the quiz's icon."""
    rows = [
        (symbol("tick", 30, RIGHT_GREEN).at(30, y), pill(54, 12, STONE).at(82, y))
        for y in (34, 72, 110)
    ]
    return canvas(
        190, 190, paper(130, 156, rows).rotated(-8), pencil(130).rotated(125).at(150, 110)
    )
