"""The word window's setting: a board on a classroom wall that turns over from its question to a
surface of stones, the answer cards, the animals' paws and the stones of each story."""

from content.kit import *

BOARD = (2000, 1100)
FRAME_CANVAS = (2080, 1160)
SLATE = "#2f5d4a"
BACK = "#f0d9a8"
FRAME_WOOD = "#a86b3c"
#: The card's place: a little less than the row's pitch of 582, so that each card stands clear of
#: the next, also where it takes touches.
CARD = (556, 410)
CARD_FACE = (536, 400)  # what is drawn of it, leaving a gap between neighbours
EQUATION_CARD = (366, 496)
STONE = 170
CASE = (300, 250)
#: Clear above and below a case, so that the cases of rows laid 200 apart (a case stretched to
#: 256 high) meet without their rims lying over each other.
CASE_MARGIN = 30
#: The four cats, the tiger and the bear: fur and the stripes of the tiger.
PAWS = [
    ("#f0a04b", None),
    ("#9aa3ad", None),
    ("#3c3c44", None),
    ("#f3e3c3", None),
    ("#f28c28", "#2b2b2b"),
    ("#7a5236", None),
]
#: The stones of the stories: a picture for each thing counted.
THINGS = {
    **{"apple": "red-apple", "fish": "tropical-fish", "bird": "bird", "ball": "soccer-ball"},
    "coin": "coin",
}
STONE_COLOURS = {"red": CORAL, "green": LEAF, "blue": INDIGO}


def background() -> Art:
    return scenery.room(WIDTH, HEIGHT, horizon=0.86, wall="#f4e3c1")


def _face(front: bool) -> Art:
    width, height = BOARD
    if front:
        surface = rect(width - 80, height - 80, vertical(lighter(SLATE, 0.1), SLATE), 30)
    else:
        surface = rect(width - 80, height - 80, vertical(lighter(BACK, 0.2), BACK), 30)
    return canvas(
        width,
        height,
        rect(width, height, vertical(lighter(FRAME_WOOD, 0.15), FRAME_WOOD), 46),
        surface,
        rect(width, height, None, 46, darker(FRAME_WOOD, 0.3), 10),
    )


def board_frame(front: bool, squash: float = 1, grow: float = 1, tilt: float = 0) -> Art:
    """One frame of the board's turns: squashed across as it turns, a little larger as it lands."""
    face = _face(front)
    if squash < 1:
        shade = rect(BOARD[0], BOARD[1], clear(BLACK, 0.25 * (1 - squash)), 46)
        face = canvas(BOARD[0], BOARD[1], face, shade)
    face = face.scaled(squash * grow, grow)
    if tilt:
        face = face.rotated(tilt)
    return canvas(*FRAME_CANVAS, face.at(FRAME_CANVAS[0] / 2, FRAME_CANVAS[1] / 2))


def speaker(active: bool) -> Art:
    colour = AMBER if active else SKY
    return slab(170, 170, colour, symbol("speaker", 110), pressed=active)


def answer_card(state: str) -> Art:
    """The disabled card is only ever seen a fifth opaque, while the question is said and while a
    hint plays: it is drawn strong, in wood, so that it then still reads as a card that waits."""
    if state == "disabled":
        face = card(*CARD_FACE, darker(WOOD, 0.45), paper=darker(WOOD, 0.1))
    else:
        face = card(*CARD_FACE, {"normal": CREAM, "wrong": lighter(CORAL, 0.45)}[state])
    return canvas(*CARD, face)


def paw(index: int) -> Art:
    """A long arm that reaches down from above, its paw at the lower end to grip."""
    fur, stripes = PAWS[index]
    arm = rect(150, 760, vertical(fur, darker(fur, 0.1)), 70).at(120, 0, TOP)
    stripe_marks = (
        [rect(150, 26, stripes, 10).at(120, y, TOP) for y in range(120, 700, 110)]
        if stripes
        else []
    )
    pad = ellipse(210, 170, fur, darker(fur, 0.3), 6).at(120, 800)
    toes = [ellipse(46, 40, lighter(fur, 0.25)).at(120 + dx, 865) for dx in (-62, 0, 62)]
    bean = ellipse(80, 56, "#e89aa2").at(120, 800)
    return canvas(240, 900, arm, stripe_marks, pad, bean, toes)


def thing_stone(name: str) -> Art:
    return canvas(STONE, STONE, shadow(140, 30).at(85, 150), emoji(THINGS[name], 150))


def plain_stone(colour: str) -> Art:
    return canvas(
        STONE,
        STONE,
        circle(
            140, vertical(lighter(colour, 0.3), colour), stroke=darker(colour, 0.3), thickness=6
        ),
        ellipse(40, 24, clear(WHITE, 0.6)).at(60, 55),
    )


def empty_stone() -> Art:
    return canvas(STONE, STONE, circle(140, None, stroke=clear(INK, 0.5), thickness=6, dash=14))


def black_stone() -> Art:
    return canvas(STONE, STONE, circle(140, clear(INK, 0.75)))


def stone_case() -> Art:
    width, height = CASE
    tray = rect(width, height - 2 * CASE_MARGIN, clear(WOOD, 0.35), 50, darker(WOOD, 0.2), 14)
    return canvas(width, height, tray)


def equation_box() -> Art:
    return rect(360, 400, clear(SUN, 0.35), 40, AMBER, 10, dash=24)


def comparison_line() -> Art:
    return canvas(1900, 24, rect(1900, 12, darker(WOOD, 0.3), 6))


def equation_card(kind: str) -> Art:
    colour = {"number": CREAM, "symbol": lighter(SKY, 0.5), "x": lighter(SUN, 0.35)}[kind]
    return card(*EQUATION_CARD, colour)


def sign(name: str) -> Art:
    text_of = {
        "plus": "+",
        "substraction": "−",
        "multiplication": "×",
        "division": "÷",
        "equal": "=",
        "question": "?",
    }
    return canvas(220, 220, text(text_of[name], 200, INK))


def icon_motif() -> list[Art]:
    return [
        _face(True).scaled(0.08).at(125, 95),
        card(90, 66, CREAM, text("5", 50, INK)).at(80, 175),
        card(90, 66, CREAM, text("7", 50, INK)).at(170, 175),
    ]
