"""Feeding time's pictures: a pond bank with two planks, the fruits, the digits of the sums, and
the three signs with their slots."""

from content.kit import *

SIGN_SIZE = (300, 300)
SLOT_COLOUR = AMBER
RIGHT_COLOUR = GRASS
#: Under the signs, where the values are written in cream after a right answer.
HEDGE = "#2f6b2a"
GLYPH = (196, 288)
#: The cells of the digit strip: times, plus, divided by, minus, two unused, then 0 to 9.
GLYPHS = ("×", "+", "÷", "−", "", "", *"0123456789")
#: Deep enough to stand at 4.5:1 on the pale bank behind the planks, shadow and all.
GLYPH_INK = "#633a1b"
GLYPH_SIZE = 300
GLYPH_LIFT = 20

FRUITS = (
    "red-apple",
    "banana",
    "grapes",
    "strawberry",
    "cherries",
    "pear",
    "peach",
    "tangerine",
    "lemon",
    "green-apple",
)


def backdrop() -> Art:
    return scenery.savanna(seed=4)


def side_plank() -> Art:
    """A fruit crate, whose lid the fruit stands on. It holds four fruits side by side, and is
    whole on the narrowest screen, where its middle lies 300 from the edge."""
    width, height = 560, 330
    slats = (
        rect(width - 40, 62, darker(WOOD, 0.08 * (index % 2)), 14).at(width / 2, 140 + index * 68)
        for index in range(3)
    )
    back = rect(width - 40, 230, darker(WOOD, 0.3), 20).at(width / 2, 195)
    base = rect(width - 16, 26, darker(WOOD, 0.38), 10).at(width / 2, 315)
    crate = canvas(width, height, back, slats, base)
    return crate.holding(plank(width, 100, WOOD).at(width / 2, 50)).shadowed(10, 0.3)


def grass() -> Art:
    width, height = WIDTH, 560
    tufts = (
        scenery.tuft(90, lighter(HEDGE, 0.15)).at(x, 40, BOTTOM) for x in range(40, width, 150)
    )
    return canvas(width, height, rect(width, height - 30, HEDGE).at(0, 30, TOP_LEFT), tufts)


def balloon() -> Art:
    """A glow behind the animal's head, with question marks: it wonders which side to eat."""
    halo = circle(600, clear(SUN, 0.35)).holding(circle(480, clear(CREAM, 0.5)))
    marks = (
        text("?", size, AMBER, outline=CREAM).rotated(turn).at(x, y)
        for x, y, size, turn in ((110, 150, 130, -15), (510, 140, 120, 15), (310, 60, 100, 0))
    )
    return canvas(620, 620, halo.at(310, 310), marks)


def dust() -> Art:
    puffs = (
        circle(size, clear(CREAM, 0.8)).at(x, y)
        for x, y, size in ((70, 90, 90), (120, 70, 80), (100, 120, 70))
    )
    return canvas(190, 190, puffs)


def speed_line() -> Art:
    return pill(160, 14, clear(CREAM, 0.85))


def fruit(kind: int, pose: int) -> Art:
    art = emoji(FRUITS[kind], 112)
    return canvas(124, 124, (art.flipped().rotated(12) if pose else art).at(62, 62)).shadowed(
        4, 0.2
    )


def glyph_strip() -> Art:
    """The game sets the cells side by side, so the signs fill them: the digits of a number must
    read as one. They stand a little above the cells' middle: a single number, drawn larger, stands
    with the cells' lower edge below the plank's top, and its shadow went behind the plank."""
    width, height = GLYPH
    cells = (
        text(symbol, GLYPH_SIZE, GLYPH_INK)
        .shadowed(6, 0.2)
        .at(width * (index + 0.5), height / 2 - GLYPH_LIFT)
        for index, symbol in enumerate(GLYPHS)
        if symbol
    )
    return canvas(width * len(GLYPHS), height, cells)


def _chevron(size: float, colour: str) -> Art:
    """The larger sign ">", drawn so that mirrored it reads "<"."""
    half = size / 2
    points = [
        (half - size * 0.28, half - size * 0.32),
        (half + size * 0.3, half),
        (half - size * 0.28, half + size * 0.32),
    ]
    return canvas(size, size, line(points, colour, size * 0.16))


def _bars(size: float, colour: str) -> Art:
    bar = pill(size * 0.64, size * 0.15, colour)
    return canvas(size, size, bar.at(size / 2, size * 0.38), bar.at(size / 2, size * 0.62))


def sign(kind: int, colour: str = CREAM, size: float = 220) -> Art:
    return (_chevron if kind == 0 else _bars)(size, colour)


def slot(colour: str) -> Art:
    return slab(*SIGN_SIZE, colour, radius=60)


def empty_slot() -> Art:
    return rect(*SIGN_SIZE, clear(INK, 0.35), radius=60)


def slot_shade(spread: float = 1) -> Art:
    return shadow(SIGN_SIZE[0] * spread, 60 * spread, 0.3)
