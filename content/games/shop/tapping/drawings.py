"""Balloon tapping's pictures: balloons of ten sizes, pale so that the game can tint them, their
highlights and knot, soap bubbles, a sky by day and one by night with its moon apart, and the
pictures of the counts by ten."""

from content.kit import *

#: The hit area of each size, as the game takes it: centred across, from 100 below the node's
#: middle upwards. Each picture is the balloon alone, with no margin, and the game lays it on the
#: hit area, so that what is drawn and what takes taps are one.
TOUCH_SIZES = (
    (180, 210),
    (210, 210),
    (270, 270),
    (290, 330),
    (340, 390),
    (385, 445),
    (445, 515),
    (530, 600),
    (625, 705),
    (770, 860),
)
BELOW_CENTRE = 100
PALE = "#f4f1ee"
#: The knot and the string below it, hung from the balloon's lower tip.
KNOT_WIDTH = 60
KNOT_HEIGHT = 200
TIE_HEIGHT = 16


def _canvas(index: int, *layers: Layers) -> Art:
    width, height = TOUCH_SIZES[index - 1]
    return canvas(width, height, layers)


def _body(width: float, height: float, colour: str) -> Art:
    """A balloon filling a box, narrowing to its knot at the bottom."""
    w, h = width, height
    outline = (
        f"M{w / 2} {h}C{w * 0.36} {h * 0.93} 0 {h * 0.7} 0 {h * 0.42}"
        f"C0 {h * 0.16} {w * 0.22} 0 {w / 2} 0C{w * 0.78} 0 {w} {h * 0.16} {w} {h * 0.42}"
        f"C{w} {h * 0.7} {w * 0.64} {h * 0.93} {w / 2} {h}Z"
    )
    return canvas(w, h, path(outline, colour))


def balloon_base(index: int) -> Art:
    width, height = TOUCH_SIZES[index - 1]
    return _canvas(index, _body(width, height, PALE).at(0, 0, TOP_LEFT))


def balloon_shading(index: int) -> Art:
    width, height = TOUCH_SIZES[index - 1]
    glint = ellipse(width * 0.18, height * 0.26, clear(WHITE, 0.7)).rotated(-25)
    shade = _body(width, height, clear(BLACK, 0.12)).without(
        _body(width * 0.9, height * 0.92, WHITE).at(width * 0.45, height * 0.45)
    )
    return _canvas(index, shade.at(0, 0, TOP_LEFT), glint.at(width * 0.3, height * 0.3))


def knot() -> Art:
    tie = polygon([(22, 0), (38, 0), (44, TIE_HEIGHT), (16, TIE_HEIGHT)], clear(INK, 0.7))
    string = curve(
        [(30, TIE_HEIGHT), (42, 80), (20, 140), (34, KNOT_HEIGHT)],
        clear(INK, 0.6),
        4,
    )
    return canvas(KNOT_WIDTH, KNOT_HEIGHT, tie, string)


def bubble(kind: int) -> Art:
    """A soap bubble that shows on the night: a pale rim lit in its colour, a sheen inside, and a
    bright glint."""
    size = (220, 250, 200, 270)[kind - 1]
    tint = (SKY, PINK, TEAL, PLUM)[kind - 1]
    sheen = circle(size - 16, radial(clear(WHITE, 0.05), clear(lighter(tint, 0.5), 0.35)))
    ring = circle(size - 12, None, stroke=lighter(tint, 0.55), thickness=10)
    return canvas(
        size,
        size,
        sheen,
        ring,
        ellipse(size * 0.22, size * 0.14, clear(WHITE, 0.9))
        .rotated(-30)
        .at(size * 0.32, size * 0.28),
    )


def sky() -> Art:
    return scenery.meadow(horizon=0.8, seed=2)


def grass() -> Art:
    """The bubbles' meadow, at night: dark enough for the pale counts that pop out of them. The
    game lays the moon on it, as a picture that the bubbles float in front of."""
    return scenery.night(horizon=0.5, seed=5, with_moon=False)


def moon() -> Art:
    return scenery.moon()


#: A count of ten pops up over whatever lies there, the sky, a balloon of any colour or the night,
#: so the game lays it on a cream plate: on the cream its red stands at 5.7:1.
NUMBER_INK = darker(CORAL, 0.35)


def number(count: int) -> Art:
    return text(str(count), 260, NUMBER_INK).shadowed(8, 0.25)
