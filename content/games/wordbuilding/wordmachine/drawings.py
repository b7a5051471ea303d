"""The word machine: its body, wheels, frames, button and picture slots."""

from content.kit import *

BACKGROUND_SIZE = (3420, 1800)  # wide enough for the widest window, unscaled
GAME_LEFT = (3420 - 2560) / 2  # where the game's area begins in the background
WINDOW = (400, 700)
WHEEL_SPACING = 545
FRAME_HEIGHT = 860
SEAM = 4  # by which neighbouring frames overlap
CARD_SIZE = (692, 564)
CARD_INSET = 0.95
BUTTON_SIZE = 380

BODY = TEAL
METAL = "#c9d2d6"
STEEL = "#8e9ba3"
PANEL = NIGHT


def _rivets(width: float, height: float, inset: float, size: float = 26) -> Art:
    corners = [(inset, inset), (width - inset, inset), (inset, height - inset),
               (width - inset, height - inset)]  # fmt: skip
    return group(circle(size, STEEL, stroke=darker(STEEL, 0.2), thickness=4).at(x, y)
                 for x, y in corners)  # fmt: skip


def background() -> Art:
    """The workshop wall before which the machine stands."""
    return scenery.boards(*BACKGROUND_SIZE, lighter(WOOD, 0.25), count=10)


#: The machine's body, its reel panel and its console are drawn this wide and stretched across
#: between their ends, which keep their rounded corners and rivets, to hold the row of wheels.
STRETCHED_WIDTH = 400
BODY_HEIGHT, PANEL_HEIGHT, CONSOLE_HEIGHT = 1660, 860, 660


def body(width: float = STRETCHED_WIDTH) -> Art:
    height = BODY_HEIGHT
    return slab(width, height, BODY, _rivets(width, height, 60), radius=90, depth=30)


def reel_panel(width: float = STRETCHED_WIDTH) -> Art:
    return rect(width, PANEL_HEIGHT, vertical(darker(PANEL, 0.1), PANEL), 60)


def console(width: float = STRETCHED_WIDTH) -> Art:
    return rect(width, CONSOLE_HEIGHT, darker(BODY, 0.12), 60)


def wheel() -> Art:
    """The drum behind a wheel's letters: lit in the middle, in shadow towards its ends."""
    width, height = WINDOW[0] + 20, WINDOW[1] + 40
    drum = vertical(darker(CREAM, 0.35), CREAM, WHITE, CREAM, darker(CREAM, 0.35))
    return rect(width, height, drum, 24)


def reel_frame(side: str = "") -> Art:
    """The frame over one wheel, open over its window. The frames at the ends round off the row."""
    width, height = WHEEL_SPACING + SEAM, FRAME_HEIGHT
    metal = vertical(lighter(METAL, 0.25), METAL, STEEL)
    plate = rect(width, height, metal)
    if side:
        inner_half = width * 0.75 if side == "left" else width * 0.25
        plate = rect(width, height, metal, 70).holding(
            rect(width / 2, height, metal).at(inner_half, height / 2)
        )
    window = rect(*WINDOW, WHITE, 20).at(width / 2, height / 2)
    rim = rect(
        WINDOW[0] + 18, WINDOW[1] + 18, clear(WHITE), 28, stroke=darker(STEEL, 0.15), thickness=9
    )
    return plate.without(window).holding(rim.at(width / 2, height / 2))


def machine_button(pressed: bool = False) -> Art:
    """The big red button that sets the wheels spinning."""
    face = symbol("play", BUTTON_SIZE * 0.5)
    return slab(BUTTON_SIZE, BUTTON_SIZE, CORAL, face, radius=BUTTON_SIZE / 2, pressed=pressed)


def card_shape() -> Art:
    """The card under a picture, and the stencil that keeps a falling card inside its slot."""
    return rect(*CARD_SIZE, WHITE, 48)


def slot_back(marked: bool = True) -> Art:
    """The hollow a picture drops into, marked as its place while it waits, or after a made-up
    word, which has no picture; bare where not `marked`."""
    width, height = CARD_SIZE
    # The mark stands at 3:1 on the hollow, as a place to fill must.
    mark = lighter(BODY, 0.6)
    place = rect(width * 0.78, height * 0.72, clear(WHITE), 36, stroke=mark, thickness=8, dash=28)
    back = rect(width, height, vertical(darker(BODY, 0.45), darker(BODY, 0.35)), 52)
    if not marked:
        return back
    return back.holding(place, symbol("question", height * 0.3, mark))


def slot_frame() -> Art:
    width, height = CARD_SIZE
    inner = rect(width * CARD_INSET, height * CARD_INSET, WHITE, 44).at(width / 2, height / 2)
    return rect(width, height, vertical(lighter(METAL, 0.2), STEEL), 52).without(inner)
