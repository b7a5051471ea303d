"""The thirty puzzle's table, its boards of one, two and three rows of holes, and the layers of a
wooden number button."""

from content.kit import *

BUTTON = 220
HOLE_STEP = 234
#: Round a button's top and the side below it, with a thin ring to spare: holes as wide as a whole
#: button all but touched each other and the board's rim.
HOLE = 214
#: Dark enough against the board to stand at 3:1, a shape that a child must find.
HOLE_COLOUR = darker(WOOD, 0.55)
#: A board of pale wood, so that its holes stand out on it.
PLATE = lighter(WOOD, 0.4)
#: The table, darker than the board that lies on it and lighter than the buttons on it.
TABLE = lighter(WOOD, 0.1)
#: The upper wall of a hole, in shade, down to this far into it.
HOLE_WALL = 8
FIRST_HOLE = 188  # from the board's upper edge to the middle of the first row
BOARD_WIDTH = 2350
FIXED_NUMBER = rgb(247, 212, 141)
#: The game draws the fixed numbers a quarter see-through, over the fixed top.
FIXED_NUMBER_OPACITY = 191 / 255
LOOSE_NUMBER = rgb(237, 237, 211)
#: Walnut stained nearly black: the pale fixed numbers read on it, and the coloured tops, though dark
#: enough for their light numbers, still stand out from it at 3:1.
FIXED_TOP = "#24150b"
#: Amber, darkened as far as a light number needs, turns to the brown of the wood and the holes; a
#: berry red keeps its colour there.
BERRY = "#c2399a"
#: A violet and an ochre rather than a light green or blue: darkened for their numbers, those came
#: out as the grass green and the water blue.
VIOLET = "#784ad6"
OCHRE = "#8a6200"
#: The coloured tops, each dark enough for the light numbers on it.
TOP_COLOURS = (CORAL, INDIGO, TEAL, PLUM, BERRY, GRASS, WATER, PINK, VIOLET, OCHRE)
LEAST_CONTRAST = 4.6
#: Between any two of the coloured tops as drawn, so that no two of them look like one colour.
LEAST_DIFFERENCE = 20
#: A darker rim rounds a top; its face is flat, as a lighter middle would take from the contrast
#: that the number or the fixed tops need.
RIM_SHADE = 0.25


def _readable(colour: str) -> str:
    """Darkened toward black, which keeps its hue: shaded toward brown, amber looked fixed."""
    while contrast(colour, LOOSE_NUMBER) < LEAST_CONTRAST:
        colour = blend(colour, BLACK, 0.02)
    return colour


def fixed_number_contrast() -> float:
    """Of a fixed number, as the game draws it, against its top."""
    return contrast(blend(FIXED_TOP, FIXED_NUMBER, FIXED_NUMBER_OPACITY), FIXED_TOP)


def background() -> Art:
    return scenery.boards(3420, HEIGHT, TABLE, count=9)


def board(rows: int) -> Art:
    """The plate alone: the game sets a hole at each number's place."""
    height = FIRST_HOLE * 2 + HOLE_STEP * (rows - 1)
    plate = slab(BOARD_WIDTH, height, PLATE, grain(BOARD_WIDTH, height, PLATE), radius=60, depth=22)
    return canvas(BOARD_WIDTH, height + 30, plate.at(0, 0, TOP_LEFT))


def hole() -> Art:
    middle = HOLE / 2
    wall = circle(HOLE, darker(HOLE_COLOUR, 0.35)).without(
        circle(HOLE, INK).at(middle, middle + HOLE_WALL)
    )
    return canvas(HOLE, HOLE, circle(HOLE, HOLE_COLOUR).at(middle, middle), wall.at(middle, middle))


def hole_places(rows: int) -> list[tuple[float, float]]:
    """The middles of a board's holes, from its upper left corner."""
    left = (BOARD_WIDTH - HOLE_STEP * 9) / 2
    return [
        (left + HOLE_STEP * column, FIRST_HOLE + HOLE_STEP * row)
        for row in range(rows)
        for column in range(10)
    ]


#: The side of a button shows below its top; it and the shadow stay within the layer's picture,
#: which is as large as the top's, so that neither is cut flat by its edge.
SIDE_DROP = 10
SIDE = BUTTON - 2 * SIDE_DROP - 4
SHADOW = BUTTON * 0.82


def shadow_layer() -> Art:
    return canvas(BUTTON, BUTTON, circle(SHADOW, clear(BLACK, 0.35)).blurred(6))


def middle() -> Art:
    side = circle(SIDE, darker(WOOD, 0.45)).at(BUTTON / 2, BUTTON / 2 + SIDE_DROP)
    return canvas(BUTTON, BUTTON, side)


def top(colour: str | None) -> Art:
    fill = FIXED_TOP if colour is None else _readable(colour)
    face = circle(BUTTON * 0.9, fill)
    rim = circle(BUTTON * 0.9, clear(WHITE, 0), stroke=darker(fill, RIM_SHADE), thickness=8)
    return canvas(BUTTON, BUTTON, face, rim)


def button_art(number: int, colour: str | None, size: int = 140) -> Art:
    label = text(str(number), size, FIXED_NUMBER if colour is None else LOOSE_NUMBER)
    return canvas(BUTTON, BUTTON, shadow_layer(), middle(), top(colour), label)
