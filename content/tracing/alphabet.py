"""School print as single-line strokes, in the order and direction in which a child writes them.

Lines go down and to the right, and circles start at the top or at two o'clock and go to the left.
The pen is lifted wherever it would run back along its own line, so that the stroke ahead is always
in sight. Units are thousandths of the cell's height, with y = 0 on the baseline.
"""

from dataclasses import dataclass

from content.tracing.pen import Stroke, arc, curve, line

CELL_HEIGHT = 1000
#: How far the baseline lies above the bottom of the cell. The games' guide lines rely on this,
#: on SMALL and on TALL.
BASELINE = 260
SMALL = 440
TALL = 660
#: A little less than a capital, so that digits keep clear of the edge of their paper.
FIGURE = 600
TAIL = -200
SIDE_ROOM = 60
SPACE_WIDTH = 200

BOWL_RADII = (205, SMALL / 2)
BOWL_WIDTH = 2 * BOWL_RADII[0]
HUMP_HEIGHT = 170
DOT_LENGTH = 8


def stem(x: float = 0, top: float = TALL, bottom: float = 0) -> Stroke:
    return line((x, top), (x, bottom))


def bar(y: float, left: float, right: float) -> Stroke:
    return line((left, y), (right, y))


def dot(x: float, y: float) -> Stroke:
    return stem(x, y + DOT_LENGTH / 2, y - DOT_LENGTH / 2)


def bowl(start: float, end: float) -> Stroke:
    """The round of a small letter."""
    return arc(BOWL_RADII, BOWL_RADII, start, end)


def belly(top: float, bottom: float, flat: float, bulge: float) -> Stroke:
    """Out from the stem, round and back, as in P."""
    middle, half_height = (top + bottom) / 2, (top - bottom) / 2
    return (line((0, top)) + arc((flat, middle), (bulge, half_height), 90, -90)).to((0, bottom))


def hump(left: float, width: float, end: float = 0) -> Stroke:
    """Up from the stem and over, as in n."""
    return arc((left + width / 2, SMALL - HUMP_HEIGHT), (width / 2, HUMP_HEIGHT), 180, end)


def arch(left: float, width: float) -> Stroke:
    return hump(left, width).to((left + width, 0))


def cup(width: float, top: float) -> Stroke:
    """Down, round and up, as in U."""
    radius = width / 2
    return (line((0, top)) + arc((radius, radius), (radius, radius), 180, 360)).to((width, top))


def zigzag(width: float, top: float, legs: int) -> Stroke:
    return line(*((width * leg / legs, 0 if leg % 2 else top) for leg in range(legs + 1)))


def cross(width: float, top: float) -> tuple[Stroke, Stroke]:
    return line((0, top), (width, 0)), line((width, top), (0, 0))


def zed(width: float, top: float) -> Stroke:
    return line((0, top), (width, top), (0, 0), (width, 0))


BACK_CIRCLE = bowl(30, 390)
FORWARD_CIRCLE = bowl(180, -180)
BIG_CIRCLE = arc((300, 330), (300, 330), 90, 450)
SNAKE = (
    arc((210, 495), (190, 165), 28, 180)
    + curve((20, 495), (20, 295), (415, 375), (415, 172))
    + arc((207, 172), (208, 172), 0, -158)
)
COMMA = curve((50, 20), (55, -40), (35, -90), (0, -130))

CAPITALS = {
    "A": (line((260, TALL), (0, 0)), line((260, TALL), (520, 0)), bar(220, 87, 433)),
    "B": (stem(), belly(TALL, 345, 190, 165), belly(345, 0, 210, 180)),
    "C": (arc((310, 330), (310, 330), 44, 316),),
    "D": (stem(), belly(TALL, 0, 160, 310)),
    "E": (stem(), bar(TALL, 0, 380), bar(335, 0, 320), bar(0, 0, 380)),
    "F": (stem(), bar(TALL, 0, 380), bar(335, 0, 320)),
    "G": (
        (arc((310, 330), (310, 330), 46, 270) + arc((310, 300), (280, 300), 270, 360)).to(
            (350, 300)
        ),
    ),
    "H": (stem(), stem(450), bar(335, 0, 450)),
    "I": (stem(140), bar(TALL, 0, 280), bar(0, 0, 280)),
    "J": (line((320, TALL)) + arc((160, 170), (160, 170), 0, -180), bar(TALL, 170, 470)),
    "K": (stem(), line((390, TALL), (0, 330), (410, 0))),
    "L": (stem().to((370, 0)),),
    "M": (stem(), zigzag(620, TALL, 2).to((620, 0))),
    "N": (stem(), line((0, TALL), (460, 0), (460, TALL))),
    "O": (BIG_CIRCLE,),
    "P": (stem(), belly(TALL, 300, 190, 180)),
    "Q": (BIG_CIRCLE, line((370, 220), (610, 0))),
    "R": (stem(), belly(TALL, 310, 190, 180), line((160, 310), (400, 0))),
    "S": (SNAKE,),
    "T": (stem(240), bar(TALL, 0, 480)),
    "U": (cup(460, TALL),),
    "V": (zigzag(510, TALL, 2),),
    "W": (zigzag(720, TALL, 4),),
    "X": cross(470, TALL),
    "Y": (line((0, TALL), (240, 320)), line((480, TALL), (240, 320), (240, 0))),
    "Z": (zed(450, TALL),),
}

SMALL_LETTERS = {
    "a": (BACK_CIRCLE, stem(BOWL_WIDTH, SMALL)),
    "b": (stem(), FORWARD_CIRCLE),
    "c": (bowl(42, 318),),
    "d": (BACK_CIRCLE, stem(BOWL_WIDTH)),
    "e": (line((0, SMALL / 2)) + bowl(0, 320),),
    "f": (arc((245, 530), (130, 130), 40, 180).to((115, 0)), bar(SMALL, 0, 270)),
    "g": (BACK_CIRCLE, line((BOWL_WIDTH, SMALL)) + arc((215, -10), (195, 190), 0, -150)),
    "h": (stem(), arch(0, 350)),
    "i": (stem(0, SMALL), dot(0, 610)),
    "j": (line((210, SMALL)) + arc((85, -70), (125, 130), 0, -135), dot(210, 610)),
    "k": (stem(), line((300, SMALL), (0, 220), (320, 0))),
    "l": (stem(),),
    "m": (stem(0, SMALL), arch(0, 300), arch(300, 300)),
    "n": (stem(0, SMALL), arch(0, 350)),
    "o": (bowl(90, 450),),
    "p": (stem(0, SMALL, TAIL), FORWARD_CIRCLE),
    "q": (BACK_CIRCLE, line((BOWL_WIDTH, SMALL)) + arc((495, -110), (85, 90), 180, 330)),
    "r": (stem(0, SMALL), hump(0, 320, end=45)),
    "s": (SNAKE.scaled(0.74, SMALL / TALL),),
    "t": (stem(140, 620), bar(SMALL, 0, 280)),
    "u": (cup(350, SMALL), stem(350, SMALL)),
    "v": (zigzag(390, SMALL, 2),),
    "w": (zigzag(620, SMALL, 4),),
    "x": cross(360, SMALL),
    "y": (line((0, SMALL), (195, 0)), line((390, SMALL), (106, TAIL))),
    "z": (zed(340, SMALL),),
}

DIGITS = {
    "0": (arc((190, 300), (190, 300), 90, 450),),
    "1": (stem(0, FIGURE),),
    "2": (arc((185, 425), (175, 175), 165, -44).to((0, 0), (380, 0)),),
    "3": (
        arc((175, 458), (165, 142), 155, 0)
        + curve((340, 458), (340, 370), (250, 325), (135, 315))
        + curve((135, 315), (260, 310), (365, 265), (365, 160))
        + arc((177, 160), (188, 160), 0, -157),
    ),
    "4": (line((0, FIGURE), (0, 240), (400, 240)), stem(295, FIGURE)),
    "5": (line((65, FIGURE)) + arc((175, 192), (192, 192), 135, -152), bar(FIGURE, 65, 345)),
    "6": (
        curve((290, FIGURE), (120, 585), (0, 420), (0, 188))
        + arc((188, 188), (188, 188), 180, 530),
    ),
    "7": (line((0, FIGURE), (385, FIGURE), (115, 0)),),
    "8": (
        arc((188, 462), (155, 138), 30, 180)
        + curve((33, 462), (33, 305), (376, 330), (376, 158))
        + arc((188, 158), (188, 158), 0, -180)
        + curve((0, 158), (0, 330), (343, 305), (343, 462))
        + arc((188, 462), (155, 138), 0, 30),
    ),
    "9": (arc((178, 425), (178, 175), 30, 390), stem(356, FIGURE)),
}

PUNCTUATION = {
    ".": (dot(0, 0),),
    ",": (COMMA,),
    ":": (dot(0, 340), dot(0, 0)),
    ";": (dot(50, 340), COMMA),
    "!": (stem(0, TALL, 200), dot(0, 0)),
    "?": (
        arc((165, 510), (165, 150), 170, 0) + curve((330, 510), (330, 360), (165, 380), (165, 200)),
        dot(165, 0),
    ),
    "'": (stem(0, TALL, 500),),
    '"': (stem(0, TALL, 500), stem(150, TALL, 500)),
    "-": (bar(SMALL / 2, 0, 220),),
}


@dataclass(frozen=True)
class Glyph:
    """A character's strokes, in the middle of a cell whose left edge is at x = 0."""

    strokes: tuple[Stroke, ...]
    width: int


def _in_cell(strokes: tuple[Stroke, ...], least_ink_width: float) -> Glyph:
    xs = [x for stroke in strokes for x, _ in stroke.points]
    # A multiple of four stays a whole number of points at the sizes at which cells are measured.
    width = 4 * round((max(max(xs) - min(xs), least_ink_width) + 2 * SIDE_ROOM) / 4)
    shift = (width - min(xs) - max(xs)) / 2
    return Glyph(tuple(stroke.moved(shift) for stroke in strokes), width)


#: The ink width that a lone stem is given room for, by kind of character.
NARROWEST = ((CAPITALS, 0), (SMALL_LETTERS, 40), (DIGITS, 100), (PUNCTUATION, 40))

GLYPHS = {
    character: _in_cell(strokes, least_ink_width)
    for characters, least_ink_width in NARROWEST
    for character, strokes in characters.items()
}
