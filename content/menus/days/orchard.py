"""The great mango tree in which a level's days hang, its sunbeam and its signs."""

import random

from content.kit import *
from content.menus.courses import LITERACY, MATH
from content.menus.title.outdoors import HEDGE, flower, leaf

#: The boards of the title signs; all are dark enough for cream lettering.
SIGN_COLOURS = {"literacy": LITERACY.board, "math": MATH.board, "prek": "#1c7a72"}
FOLIAGE = blend(HEDGE, LEAF, 0.6)
GROUND = 1500
SUNLIGHT = "#fff6c0"
#: The widths of the rows of the crown, from the bottom, as shares of the widest.
CROWN_ROWS = (0.8, 0.97, 1, 0.95, 0.78)


def _sprig(length: float, colour: str, turn: float) -> Art:
    blades = (leaf(length, colour).rotated(turn + spread, LEFT) for spread in (-42, 0, 42))
    return canvas(2 * length, 2 * length, (blade.at(length, length, LEFT) for blade in blades))


def _clump(width: float, colour: str, dice: random.Random) -> Art:
    """A cloud of leaves, lit from above."""
    rim = ring_points(11, 1, turn=dice.uniform(0, 30))
    puffs = [(200 + 132 * x, 150 + 86 * y, dice.uniform(104, 132)) for x, y in rim]

    def mass(fill: str, drop: float) -> Layers:
        edge = [circle(size, fill).at(x, y + drop) for x, y, size in puffs]
        return ellipse(280, 190, fill).at(200, 150 + drop), edge

    blade = path("M0 0Q15 -13 36 0Q15 13 0 0Z", blend(colour, GRASS, 0.45))
    blades = (
        canvas(1, 1, blade).rotated(dice.uniform(50, 130)).at(*place)
        for place in ((110, 120), (136, 104), (236, 66), (286, 150), (262, 170), (170, 186))
    )
    shade = blend(colour, HEDGE, 0.3)
    return canvas(400, 300, mass(shade, 12), mass(colour, 0), blades).fit(width)


def _crown(centre: Point, reach: Point) -> Layers:
    """Rows of clumps from the bottom up, each lighter than the one that it overhangs."""
    dice, (x, y), (across, down) = random.Random(3), centre, reach
    clumps = [ellipse(2 * across, 2 * down, FOLIAGE).at(x, y)]
    for index, share in enumerate(CROWN_ROWS):
        height = index / (len(CROWN_ROWS) - 1)
        count = round(2 * across * share / 400) + 1
        for step in dice.sample(range(count), count):
            side = 2 * step / (count - 1) - 1
            colour = blend(FOLIAGE, GRASS, 0.1 + 0.3 * height + dice.uniform(-0.06, 0.06))
            droop = 90 * (side**2 - 0.5) * (2 * height - 1) + dice.uniform(-24, 24)
            place = (x + side * across * share, y + down * (1 - 2 * height) + droop)
            clumps.append(_clump(dice.uniform(560, 640), colour, dice).at(*place))
    return clumps


def _blossoms(centre: Point, reach: Point) -> Layers:
    """The lower crown is in flower, so that a level of few days does not leave it bare."""
    (x, y), (across, down) = centre, reach
    spray = canvas(
        130,
        110,
        _sprig(62, blend(LEAF, GRASS, 0.5), 90).at(65, 44),
        (flower(size, CREAM).at(*place) for size, place in ((46, (44, 44)), (34, (88, 36)))),
    )
    area = (x - across * 1.1, y + 60, across * 2.2, down)
    return scenery.scattered([spray, spray.flipped().scaled(1.2)], 22, area, seed=4)


def _trunk(x: float) -> Art:
    wood = (
        "M0 0Q190 110 236 200Q256 330 150 400H570Q464 330 484 200Q530 110 720 0"
        "H560Q450 70 410 120L400 0H320L310 120Q270 70 160 0Z"
    )
    lines = "M310 190Q322 280 290 360M400 220Q396 300 430 376"
    return canvas(
        720,
        400,
        shadow(1500, 130).at(360, 390),
        path(wood, vertical(darker(BARK, 0.5), BARK, lighter(BARK, 0.1))),
        path(lines, None, darker(BARK, 0.25), 9),
        (scenery.tuft(70).at(side, 406, BOTTOM) for side in (170, 540)),
    ).at(x, GROUND + 110, BOTTOM)


def _swing(x: float) -> Layers:
    seat = GROUND + 60
    ropes = (line([(side, seat - 400), (side, seat)], BARK, 7) for side in (x - 70, x + 70))
    return shadow(240).at(x, seat + 60), ropes, slab(200, 30, CORAL).at(x, seat)


def orchard(centre: Point, reach: Point) -> Art:
    """`reach` is half the size of the part of the tree's crown in which things hang."""
    blossoms = [flower(52, colour) for colour in (WHITE, SUN, PINK)]
    return scenery.sky().holding(
        scenery.land(horizon=GROUND / HEIGHT, seed=1),
        scenery.scattered(blossoms, 16, (0, GROUND + 50, WIDTH, 200), seed=3),
        _trunk(centre[0]),
        _swing(centre[0] - reach[0] * 0.6),
        _crown(centre, reach),
        _blossoms(centre, reach),
        emoji("bird", 130).at(centre[0] - reach[0] * 0.6, GROUND + 52, BOTTOM),
        emoji("butterfly", 100).rotated(18).at(WIDTH - 250, GROUND - 40),
    )


def beam(top: float, foot: float) -> Art:
    """Sunlight that falls from x = `top` to x = `foot`."""
    width, height = 960, 1500
    light = vertical(clear(SUNLIGHT, 0.13), clear(SUNLIGHT, 0.07), clear(SUNLIGHT))
    shafts = (
        polygon(
            [
                (top - half / 3, 0),
                (top + half / 3, 0),
                (foot + half, height),
                (foot - half, height),
            ],
            light,
        )
        for half in (420, 290, 150)
    )
    return canvas(width, height, shafts)


def _treetop() -> Art:
    fans = (
        _sprig(length, colour, turn).at(x, y)
        for x, y, length, colour, turn in (
            (330, -20, 250, LEAF, 130),
            (630, 170, 240, LEAF, 130),
            (620, -10, 350, blend(LEAF, GRASS, 0.4), 135),
            (620, -10, 220, GRASS, 135),
        )
    )
    return canvas(620, 430, fans)


def hanging_sign(width: float, height: float, drop: float, colour: str) -> Art:
    """A board on two ropes, whose middle lies `drop` below the picture's."""
    top = 2 * drop
    ropes = (line([(x, -10), (x, top + 20)], SAND, 10) for x in (90, width - 90))
    return canvas(
        width, height, ropes, sign_board(width, height - top, colour).at(0, top, TOP_LEFT)
    )


def sign_board(width: float, height: float, colour: str) -> Art:
    face = rect(width - 28, height - 36, colour, 22)
    studs = (circle(14, SUN).at(x, face.height / 2) for x in (26, face.width - 26))
    return slab(width, height, WOOD, face.holding(studs), radius=34, depth=10)


def recipe(pack: Pack) -> None:
    board = pack.folder("MainScene/DailyScene")
    board["daily_bg_large.png"] = orchard((WIDTH / 2, 730), (900, 470))
    board["daily_beam_large.png"] = beam(480, 480)
    board["daily_treetop_right.png"] = _treetop()
    for name, colour in SIGN_COLOURS.items():
        board[f"daily_panel_{name}.png"] = hanging_sign(820, 232, 42, colour)

    # The quizzes show the same boards over their results.
    for name, course in (("english_", "literacy"), ("math", "math"), ("prek", "prek")):
        title = sign_board(760, 150, SIGN_COLOURS[course])
        pack[f"MainScene/DaySelect/daily_window_title_panel_{name}.png"] = title
