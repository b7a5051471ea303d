"""The spelling game's setting: a picture frame in a clearing, above a shelf of crystal balls."""

from content.common.vocabulary import Word
from content.kit import *

FRAME_SIZE = (1327, 1316)
PICTURE_SIZE = (1111, 820)
#: In the frame, from its top left corner.
PICTURE_CENTRE = (665.5, 490)
SLOT_Y = 1096
#: The progress dots hang in front of the frame's picture, so it is clear down to here.
FRAME_TOP = 40

PLATFORM_SIZE = (2502, 230)
HOLE_SIZE = (196, 64)
SHELF = "#b9b2a4"

YELLOW_BALL, BLUE_BALL = "#ffdf62", "#9fe0f7"
#: The colours in which the game writes on them.
BROWN_LETTER, BLUE_LETTER = rgb(128, 63, 25), rgb(0, 73, 107)

TOPIC_COLOURS = {
    "animal": GRASS,
    "body": SKY,
    "clothes": AMBER,
    "food": TEAL,
    "home": AMBER,
    "nature": SKY,
    "people": PINK,
    "place": SKY,
    "play": PLUM,
    "vehicle": SKY,
}


def clearing() -> Art:
    return scenery.forest(horizon=0.62, seed=4).holding(
        standing(emoji("mushroom", 170), 250, 1330),
        standing(emoji("mushroom", 110), 380, 1350),
        standing(emoji("snail", 150), 2300, 1340),
        emoji("butterfly", 130).rotated(-20).at(2230, 800),
    )


def frame() -> Art:
    width, height = FRAME_SIZE
    ledge = slab(width, 356, lighter(WOOD, 0.12), grain(width - 60, 320, WOOD, 2), radius=56)
    return canvas(
        width,
        height,
        rect(width - 136, 960, WOOD, 56).at(PICTURE_CENTRE[0], FRAME_TOP, TOP),
        rect(PICTURE_SIZE[0] + 16, PICTURE_SIZE[1] + 16, BARK, 36).at(*PICTURE_CENTRE),
        rect(width - 136, 16, darker(WOOD)).at(PICTURE_CENTRE[0], 932, BOTTOM),
        ledge.at(width / 2, 930, TOP),
    )


def picture_edge() -> Art:
    """Rounds the picture's corners, shades its top, and shows that it can be heard."""
    width, height = PICTURE_SIZE
    corners = rect(width, height, BARK).without(rect(width, height, WHITE, 30))
    shade = rect(width, 44, vertical(clear(INK, 0.22), clear(INK)))
    return canvas(
        width,
        height,
        shade.at(0, 0, TOP_LEFT),
        corners,
        button(120, "speaker").at(width - 90, height - 90),
    )


def word_picture(word: Word) -> Art:
    colour = lighter(TOPIC_COLOURS[word.topic], 0.4)
    width, height = PICTURE_SIZE
    return (
        rect(width, height, colour)
        .holding(rays(width * 1.6, lighter(colour, 0.5)), circle(760, lighter(colour, 0.4)))
        .holding(word.picture(560).shadowed(12, 0.3))
        .rounded(0)
    )


def crystal_ball(size: float, colour: str, *face: Layers) -> Art:
    """Palest in the middle, behind its letter."""
    glass = radial(lighter(colour, 0.65), lighter(colour, 0.45), colour)
    rim = blend(colour, BLUE_LETTER if colour == BLUE_BALL else BROWN_LETTER, 0.3)
    gleam = ellipse(size * 0.2, size * 0.09, clear(WHITE, 0.85)).rotated(-45)
    return circle(size, rim).holding(
        circle(size * 0.93, glass).at(size / 2, size * 0.485),
        gleam.at(size * 0.23, size * 0.22),
        face,
    )


def slot_hole(size: float) -> Art:
    """Deep enough that an empty one, where a letter is still to go, stands at 3:1 on the board."""
    return slot(size, size, darker(WOOD, 0.5), size / 2)


def platform() -> Art:
    """A stone shelf, seen from a little above."""
    width, height = PLATFORM_SIZE
    joints = (
        line([(width * index / 7, 132), (width * index / 7, height)], darker(SHELF, 0.4), 6)
        for index in range(1, 7)
    )
    return canvas(
        width,
        height,
        rect(width - 40, height, darker(SHELF, 0.22)).at(width / 2, 60, TOP),
        joints,
        slab(width, 146, lighter(SHELF, 0.35), radius=56, depth=24).at(0, 0, TOP_LEFT),
        (scenery.tuft(96, LEAF).at(x, height + 6, BOTTOM) for x in (70, 560, 1530, 2010, 2440)),
    ).rounded(0)


def platform_hole() -> Art:
    width, height = HOLE_SIZE
    floor = ellipse(width - 16, height - 16, darker(SHELF, 0.1)).at(width / 2, height - 2, BOTTOM)
    return ellipse(width, height, darker(SHELF, 0.36)).holding(floor)


def ball_shadow() -> Art:
    return ellipse(*HOLE_SIZE, clear(BLUE_LETTER, 0.4))
