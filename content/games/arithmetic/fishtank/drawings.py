"""The fish tank's room: glass tanks on a shelf against a papered wall, a wooden floor with a
green board for the equation, fish of five kinds, and the number cards."""

from content.kit import *

WALL = (2560, 1440)
FLOOR = (2560, 698)
BOARD_BAND = (50, 300)  # from the floor's top: where the equation's slots come to lie
TANK = (480, 440)
FISH = (104, 66)
FISH_COLOURS = [CORAL, SUN, INDIGO, TEAL, PINK]
# Cards as large as the counting game's keys, with room for two digits.
SLOT = (176, 214)
SMALL_CARD, SHADOW = (150, 180), (150, 188)
LARGE_CARD, DEPTH = (160, 192), (160, 202)
CIRCLE = 150
SHELF = (1300, 56)
# The window stands right of the tanks and below the top 402 that the equation's slide hides, and
# inside the middle 1920 of the wall that the narrowest window shows.
WINDOW = (260, 330)
WINDOW_AT = (2090, 760)


def wall() -> Art:
    paper = rect(*WALL, "#fbe6bd")
    stripes = [
        rect(40, WALL[1], lighter("#fbe6bd", 0.3)).at(x, 0, TOP) for x in range(60, WALL[0], 160)
    ]
    window = scenery.window(*WINDOW).at(*WINDOW_AT)
    return paper.holding(stripes, window).rounded(0)


def floor() -> Art:
    return scenery.boards(*FLOOR, colour=lighter(WOOD, 0.1), count=5).rounded(0)


def board() -> Art:
    """The green board, which the scene lays on the floor `BOARD_BAND[0]` below its top."""
    top, bottom = BOARD_BAND
    return rect(1900, bottom - top, "#2f6b4f", 24, darker(WOOD, 0.35), 14)


def shelf() -> Art:
    return slab(*SHELF, darker(WOOD, 0.1), radius=12)


def tank() -> Art:
    width, height = TANK
    water = rect(width - 24, height - 70, vertical("#9fdcf2", "#4fa8d6"), 26)
    gravel = rect(width - 24, 46, "#d9c09a", 20)
    weeds = [
        scenery.seaweed(150 + 40 * (index % 2)).at(x, height - 40, BOTTOM)
        for index, x in enumerate((70, 120, 380, 420))
    ]
    glass = rect(width, height, clear(WHITE, 0.15), 34, clear(WHITE, 0.85), 10)
    rim = rect(width, 22, "#7b8794", 8)
    return canvas(
        width,
        height,
        water.at(width / 2, height - 12, BOTTOM),
        weeds,
        gravel.at(width / 2, height - 12, BOTTOM),
        glass,
        rim.at(width / 2, 0, TOP),
    )


def fish(colour: str) -> Art:
    width, height = FISH
    body = ellipse(width * 0.72, height * 0.86, colour)
    tail = polygon(
        [(width, 8), (width * 0.66, height / 2), (width, height - 8)], darker(colour, 0.2)
    )
    fin = polygon([(width * 0.4, 6), (width * 0.6, 2), (width * 0.55, 20)], darker(colour, 0.15))
    eye = circle(12, WHITE).holding(circle(6, INK)).at(width * 0.2, height * 0.4)
    return canvas(width, height, tail, body.at(width * 0.38, height / 2), fin, eye)


def circle_badge() -> Art:
    # Dark enough for its white count to stand at 4.5:1.
    return circle(CIRCLE, darker(CORAL, 0.2), stroke=WHITE, thickness=8)


def slot() -> Art:
    return rect(*SLOT, clear(WHITE, 0.16), 16, CREAM, 5, dash=16)


def small_card() -> Art:
    return rect(*SMALL_CARD, CREAM, 16, darker(CREAM, 0.2), 4)


def shadow() -> Art:
    return canvas(
        *SHADOW, rect(*SMALL_CARD, clear(INK, 0.16), 16).at(SHADOW[0] / 2, SHADOW[1], BOTTOM)
    )


def large_card() -> Art:
    return rect(*LARGE_CARD, WHITE, 18, darker(CREAM, 0.25), 4)


def depth() -> Art:
    return canvas(
        *DEPTH, rect(*LARGE_CARD, darker(CREAM, 0.35), 18).at(DEPTH[0] / 2, DEPTH[1], BOTTOM)
    )


def minus() -> Art:
    return rect(80, 18, "#454545", 9)
