"""A reading table in the class library: the sheets, the story panel and the answer boxes."""

from content.kit import *

PAPER, PAPER_SIZE = "#fffdf6", (2390, 1660)
FELT = "#3f7d6e"
HIGHLIGHT = "#d9f0e6"
RIM = "#e0a45a"
#: Grounds for the code's text colours: ink on the normal one, white on the right, grey on the wrong.
RIGHT_GROUND = "#2c7a33"
WRONG_GROUND = "#2b2d33"
WRONG_RIM = "#45474f"

PANEL = (2272, 1308)
STORY_BOX = (874, 1218)
ANSWER_HEIGHT = 180
WORD_CARD = (192, 128)
ORDER_CARD = (479, 345)
QUESTION_FRAME = (852, 876)
ANSWER_CARD = (522, 648)


def table() -> Art:
    """Green felt, with books and a plant at the edges that the sheets leave free."""
    felt = rect(WIDTH, HEIGHT, vertical(lighter(FELT, 0.08), FELT))
    return felt.holding(
        rect(WIDTH, 60, darker(WOOD, 0.1)).at(WIDTH / 2, HEIGHT - 30),
        emoji("books", 420).at(250, 1500),
        emoji("potted-plant", 380).at(2330, 1480),
        emoji("pencil", 260).rotated(30).at(2350, 300),
    )


def sheet() -> Art:
    return rect(*PAPER_SIZE, PAPER, 12)


def paper_stack() -> Art:
    width, height = PAPER_SIZE
    sheets = (
        rect(width, height + 100, colour, 8).rotated(turn).at(width / 2 + 40, 24, TOP)
        for colour, turn in ((clear(INK, 0.25), 1.2), ("#e3ecdf", -0.9), ("#f3f7ef", 0.5))
    )
    return canvas(width + 80, height + 30, sheets)


def title_bar() -> Art:
    return pill(2100, 110, horizontal(HIGHLIGHT, HIGHLIGHT, clear(HIGHLIGHT, 0.2)))


def title_highlight() -> Art:
    """Under the text of a title page."""
    return pill(1500, 60, clear(SUN, 0.55))


def _tile(width: float, height: float, colour: str, edge: str, radius: float = 32) -> Art:
    """A face in a thin rim, which is thicker below."""
    face = rect(width - 8, height - 16, colour, radius - 4).at(4, 4, TOP_LEFT)
    return rect(width, height, edge, radius).holding(face)


def story_panel() -> Art:
    width, height = PANEL
    return canvas(
        width,
        height,
        shadow(width - 40, 80).at(width / 2, height - 40),
        rect(width - 20, height - 30, RIM, 48).at(width / 2, (height - 30) / 2 + 4),
        rect(width - 60, height - 70, PAPER, 36).at(width / 2, (height - 30) / 2 + 4),
    )


def edge_button(sign: str) -> Art:
    return canvas(130, 130, button(110, sign, TEAL))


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
    """Only its upper part shows."""
    width, height = 2188, 760
    rim = rect(width, height + 80, WOOD, 56).at(0, 0, TOP_LEFT)
    hollow = slot(width - 36, height + 80, lighter(FELT, 0.35), 42).at(18, 18, TOP_LEFT)
    return canvas(width, height, rim, hollow)


def loose_card(width: float, height: float) -> Art:
    return _tile(width, height, CREAM, AMBER, 24)


def card_shadow(width: float, height: float) -> Art:
    return rect(width, height, clear(INK, 0.35), 24)


def question_frame(fill: str | None = CREAM) -> Art:
    width, height = QUESTION_FRAME
    return canvas(width, height, rect(width - 36, height - 36, fill, 36, WOOD, 20))


def answer_card(state: str) -> Art:
    colour, edge = {"normal": (CREAM, AMBER), "right": ("#e6f6d8", RIGHT_GROUND)}.get(
        state, ("#f4f2ee", "#dcdad6")
    )
    return _tile(*ANSWER_CARD, colour, edge)


def right_frame() -> Art:
    outline = rect(168, 168, None, 32, RIGHT_GROUND, 12)
    tick = rect(112, 112, RIGHT_GROUND, 32).holding(symbol("tick", 70)).at(6, 6, TOP_LEFT)
    return canvas(180, 180, outline, tick)


def open_book() -> Art:
    """The motif of the game's icon."""
    return emoji("open-book", 170)
