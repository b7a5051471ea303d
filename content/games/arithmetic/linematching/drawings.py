"""Line matching's setting: flat stones in a pond framed by a wooden deck, coloured dots to draw
from, and the families of pictures that the boards join."""

from content.kit import *

BACKGROUND = (3200, 1800)  # not scaled: it covers 16:9
STONE = 300
DOT = 56
PICTURE = 220
SHAPE_RIM = 8
COLOURS = {"red": CORAL, "blue": INDIGO, "green": LEAF, "yellow": SUN}
SHAPES = ("circle", "square", "triangle", "star")
ANIMALS = ("cat", "dog", "cow", "pig", "frog", "duck", "lion", "bear")
#: Each family's variants, which look alike without being the same.
FAMILIES = {
    "cat": ("cat", "cat-face", "black-cat"),
    "dog": ("dog", "dog-face", "poodle"),
    "fish": ("fish", "tropical-fish", "blowfish"),
    "bird": ("bird", "baby-chick", "penguin"),
}
GROWING = ("egg", "hatching-chick")
NUMBERS = range(1, 7)


def background() -> Art:
    width, height = BACKGROUND
    deck = scenery.boards(width, height, colour=WOOD, count=9)
    pond = rect(width - 260, height - 220, vertical("#7fcbe6", "#4aa3cf"), 120)
    ripples = [
        ellipse(220, 60, None, stroke=clear(WHITE, 0.25), thickness=6).at(x, y)
        for x, y in ((500, 400), (1700, 900), (2700, 1400), (1100, 1500), (2500, 350))
    ]
    return deck.holding(pond.at(width / 2, height / 2), ripples).rounded(0)


def stone() -> Art:
    outline = [(30, 170), (60, 60), (170, 20), (260, 70), (285, 180), (220, 270), (90, 275)]
    body = canvas(STONE, STONE, blob(outline, "#8f9bab"))
    top = canvas(STONE, STONE, blob(outline, "#b7c0cc")).nudged(-4, -12).inside(body)
    return body.holding(top)


def dot(colour: str) -> Art:
    # Rimmed in ink, so that a sun-yellow dot stands at 3:1 on the water, not 1.6:1.
    return canvas(DOT + 12, DOT + 12, ball(DOT, colour).outlined(6, INK))


def shape(name: str, colour: str, size: float = PICTURE * 0.8) -> Art:
    drawn = {
        "circle": circle(size, colour),
        "square": rect(size * 0.9, size * 0.9, colour, size * 0.1),
        "triangle": regular_polygon(size, 3, colour),
        "star": star(size, colour),
    }[name]
    # Rimmed in ink, so that every colour stands at 3:1 on the grey stone, yellow too.
    return canvas(PICTURE, PICTURE, drawn.outlined(SHAPE_RIM, INK))


def animal(name: str) -> Art:
    return emoji(name, PICTURE)


#: A numeral is painted on its stone in ink, with no disc of its own, so that it stands at 4.5:1
#: against the stone: indigo on a cream disc left the disc itself at 1.7:1 on the grey.
NUMERAL_SIZE = 160


def numeral(number: int) -> Art:
    return canvas(PICTURE, PICTURE, text(number, NUMERAL_SIZE, INK))


def dots(number: int) -> Art:
    """Dots as on a die's face, up to six."""
    places = {
        1: [(0, 0)],
        2: [(-1, -1), (1, 1)],
        3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
    }[number]
    face = rect(PICTURE - 20, PICTURE - 20, WHITE, 36, darker(CREAM, 0.3), 6)
    pips = [circle(40, INK).at(PICTURE / 2 + 55 * x, PICTURE / 2 + 55 * y) for x, y in places]
    return canvas(PICTURE, PICTURE, face.at(PICTURE / 2, PICTURE / 2), pips)


#: Apples are counted, so their picture is larger than the others and the apples fill it, drawn
#: as wide as the stone they lie on: in the others' size, three or four stood some 15 pixels each
#: on a stone at 1280 x 900, and six some 23 at 1024 x 768 in a picture of 300.
APPLES_PICTURE = 375


def apples(number: int) -> Art:
    """Apples side by side in rows, the last row centred, each whole and clear of the others, so
    that a child can count them; one apple alone stands larger."""
    columns = 1 if number == 1 else 2 if number <= 4 else 3
    size = {1: 190, 2: 150}.get(columns, 119)
    pitch = size * 1.05
    rows_ = -(-number // columns)
    apple = emoji("red-apple", size)
    placed = []
    for index in range(number):
        row, column = divmod(index, columns)
        in_row = min(columns, number - row * columns)
        placed.append(
            apple.at(
                APPLES_PICTURE / 2 + (column - (in_row - 1) / 2) * pitch,
                APPLES_PICTURE / 2 + (row - (rows_ - 1) / 2) * pitch,
            )
        )
    return canvas(APPLES_PICTURE, APPLES_PICTURE, placed)
