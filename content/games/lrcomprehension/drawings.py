"""A reading table in the class library: the sheets, the story panel and the answer boxes."""

from content.kit import *

#: The sheets end 140 lower than the window allows, and the title bars on them 65 lower, so that
#: their top-left corner stands 16 pixels below the back arrow at 4:3 and at 1280 x 900, where
#: the arrow stands 16 pixels inside the window's corner.
PAPER, PAPER_SIZE = "#fffdf6", (2330, 1520)
#: Clear under the sheets, so that their lower edge shows above the screen's.
PAPER_FOOT = 40
#: Clear above the sheet on top, where the sheets beneath peek out.
SHEET_TOP = 20
#: The desk is as wide as the widest screen; what lies on it lies where only a wide screen shows
#: it, beside the sheets.
DESK_WIDTH = 3200
FELT = "#3f7d6e"
HIGHLIGHT = "#d9f0e6"
RIM = "#e0a45a"
#: Grounds for the code's text colours: ink on the normal one, white on the right, grey on the
#: wrong, which is a quiet light grey, as a card that can no longer be chosen is. Its rim stands
#: at 3:1 against the normal rim, so that the child sees which answer was chosen.
RIGHT_GROUND = "#2c7a33"
WRONG_GROUND = "#f4f2ee"
WRONG_RIM = "#555555"

# Up to just under the title bar, so that nothing of the page beneath shows above it.
PANEL = (2272, 1364)
STORY_BOX = (874, 1218)
ANSWER_HEIGHT = 180
WORD_CARD = (192, 128)
ORDER_CARD = (479, 345)
QUESTION_FRAME = (852, 876)
ANSWER_CARD = (522, 648)


def table() -> Art:
    """Green felt, with books, a plant and a pencil in the room that a wide screen leaves beside
    the sheets, and out of the way of the story panel that waits at the right."""
    felt = rect(DESK_WIDTH, HEIGHT, vertical(lighter(FELT, 0.08), FELT))
    return felt.holding(
        rect(DESK_WIDTH, 60, darker(WOOD, 0.1)).at(DESK_WIDTH / 2, HEIGHT - 30),
        shadow(260, 50).at(180, 1530),
        emoji("books", 250).at(180, 1420),
        shadow(240, 46).at(180, 1060),
        emoji("potted-plant", 250).at(180, 940),
        # Above the story panel peeking in at the right, not behind its top.
        emoji("pencil", 200).rotated(30).at(DESK_WIDTH - 180, 230),
    )


def sheet() -> Art:
    width, height = PAPER_SIZE
    return canvas(
        width,
        height,
        shadow(width - 60, 50, 0.3).at(width / 2, height - PAPER_FOOT),
        rect(width, height - PAPER_FOOT - SHEET_TOP, PAPER, 12).at(width / 2, SHEET_TOP, TOP),
    )


def paper_stack() -> Art:
    """The sheets beneath are turned so that they peek out at the top on the right, away from the
    back arrow, and no higher on the left than the sheet on top; below, they end no lower than it,
    the lowest of their corners too."""
    width, height = PAPER_SIZE
    sheets = (
        rect(width, height - PAPER_FOOT - 30, colour, 8).rotated(turn).at(width / 2 + 40, 30, TOP)
        for colour, turn in ((clear(INK, 0.25), -1.2), ("#e3ecdf", -0.5), ("#f3f7ef", 0.15))
    )
    return canvas(width + 80, height + 30, sheets)


def title_bar() -> Art:
    """Tall enough for an instruction as large as the smallest words of the other games."""
    return pill(2100, 150, horizontal(HIGHLIGHT, HIGHLIGHT, clear(HIGHLIGHT, 0.2)))


def title_highlight() -> Art:
    """Under the text of a title page."""
    return pill(1500, 60, clear(SUN, 0.55))


def _tile(width: float, height: float, colour: str, edge: str, radius: float = 32) -> Art:
    """A face in a thin rim, which is thicker below."""
    face = rect(width - 8, height - 16, colour, radius - 4).at(4, 4, TOP_LEFT)
    return rect(width, height, edge, radius).holding(face)


def story_panel() -> Art:
    """It stands on the screen's lower edge: its foot is clear, so that its rim shows whole."""
    width, height = PANEL
    body = height - PAPER_FOOT
    return canvas(
        width,
        height,
        shadow(width - 40, 80).at(width / 2, body - 40),
        rect(width - 20, body - 30, RIM, 48).at(width / 2, (body - 30) / 2 + 4),
        rect(width - 60, body - 70, PAPER, 36).at(width / 2, (body - 30) / 2 + 4),
    )


#: The code sets the edge buttons 12 from the panel's sides, where its rim lies, and 180 of the
#: panel peek out when it is slid aside: each button is drawn to the inner side of its picture,
#: so that it stands on the paper and, on the left, whole within what peeks out.
EDGE_BUTTON, EDGE_FACE, EDGE_INSET = 150, 110, 36


def edge_button(sign: str) -> Art:
    inner = EDGE_BUTTON - EDGE_INSET - EDGE_FACE / 2
    x = inner if sign == "right" else EDGE_BUTTON - inner
    return canvas(EDGE_BUTTON, EDGE_BUTTON, button(EDGE_FACE, sign, TEAL).at(x, EDGE_BUTTON / 2))


def listening() -> Art:
    """Above the speaker of a story to listen to, so that its panel shows what it waits for: an ear
    with the sound coming to it, wide enough not to leave the story's box bare about it."""
    width, height, ear = 620, 340, 300
    middle = height / 2
    waves = "".join(
        f'<path d="M{x + bow} {middle - reach}Q{x} {middle} {x + bow} {middle + reach}" '
        f'fill="none" stroke="{TEAL}" stroke-width="22" stroke-linecap="round"/>'
        for x, bow, reach in ((40, 40, 120), (110, 34, 90), (175, 28, 60))
    )
    return canvas(
        width, height, svg(width, height, waves), emoji("ear", ear).at(width - 170, middle)
    )


def story_box() -> Art:
    return _tile(*STORY_BOX, PAPER, RIM, 48)


def speaker(size: float, pressed: bool) -> Art:
    return canvas(size, size, button(size * 0.82, "speaker", CORAL if pressed else AMBER, pressed))


def answer_box(width: float, state: str) -> Art:
    face, rim = {
        "normal": (PAPER, RIM),
        "right": (RIGHT_GROUND, darker(RIGHT_GROUND)),
        "wrong": (WRONG_GROUND, WRONG_RIM),
    }[state]
    return _tile(width, ANSWER_HEIGHT, face, rim)


def tray() -> Art:
    """The game stretches it to the room that it has under the question."""
    return felt_tray(2188, 760, lighter(FELT, 0.35))


def loose_card(width: float, height: float) -> Art:
    return _tile(width, height, CREAM, AMBER, 24)


def card_shadow(width: float, height: float) -> Art:
    return rect(width, height, clear(INK, 0.35), 24)


def question_frame(fill: str | None = CREAM) -> Art:
    width, height = QUESTION_FRAME
    return canvas(width, height, rect(width - 36, height - 36, fill, 36, WOOD, 20))


def answer_card(state: str) -> Art:
    colour, edge = {"normal": (CREAM, AMBER), "right": ("#e6f6d8", RIGHT_GROUND)}.get(
        state, (WRONG_GROUND, WRONG_RIM)
    )
    return _tile(*ANSWER_CARD, colour, edge)


def right_frame() -> Art:
    """Stretched around a card; the tick in its corner covers the letter, which the code sets with
    its middle 74 from the card's corner. The tick lies within the corner that the game keeps whole
    when it stretches the frame (126 across, 131 down), so that no edge of it is smeared."""
    outline = rect(168, 168, None, 32, RIGHT_GROUND, 12)
    tick = rect(112, 112, RIGHT_GROUND, 32).holding(symbol("tick", 70)).at(68, 68)
    return canvas(180, 180, outline, tick)


def open_book() -> Art:
    """The motif of the game's icon."""
    return emoji("open-book", 170)
