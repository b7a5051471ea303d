"""The great mango tree in which a level's days hang, its sunbeam and its signs."""

import math
import random

from content.kit import *
from content.menus.courses import LITERACY, MATH
from content.menus.title.outdoors import HEDGE, flower, leaf

#: The boards of the title signs; all are dark enough for cream lettering.
SIGN_COLOURS = {"literacy": LITERACY.board, "math": MATH.board, "prek": "#1c7a72"}
FOLIAGE = blend(HEDGE, LEAF, 0.3)
GROUND = 1500
SUNLIGHT = "#fff6c0"


def _rim(centre: Point, reach: Point, count: int, power: float = 0.55) -> list[Point]:
    """Points around a shape between an ellipse and its box."""

    def bulge(value: float) -> float:
        return math.copysign(abs(value) ** power, value)

    (x, y), (across, down) = centre, reach
    return [(x + across * bulge(dx), y + down * bulge(dy)) for dx, dy in ring_points(count, 1)]


def _sprig(length: float, colour: str, turn: float) -> Art:
    blades = (leaf(length, colour).rotated(turn + spread, LEFT) for spread in (-42, 0, 42))
    return canvas(2 * length, 2 * length, (blade.at(length, length, LEFT) for blade in blades))


def _crown(centre: Point, reach: Point) -> Layers:
    dice = random.Random(3)
    rim = _rim(centre, reach, 44)
    sizes = [dice.uniform(300, 400) for _ in rim]

    def mass(colour: str, shrink: float, lift: float) -> Layers:
        puffs = (circle(size - shrink, colour).at(x, y - lift) for (x, y), size in zip(rim, sizes))
        return [polygon(rim, colour), list(puffs)]

    fringe = (
        _sprig(130, LEAF, math.degrees(math.atan2(y - centre[1], x - centre[0]))).at(
            centre[0] + (x - centre[0]) * 1.1, centre[1] + (y - centre[1]) * 1.2
        )
        for x, y in rim[::2]
    )
    inside = (centre[0] - reach[0], centre[1] - reach[1], 2 * reach[0], 2 * reach[1])
    shades = (lighter(FOLIAGE, 0.05), blend(FOLIAGE, LEAF, 0.3), blend(FOLIAGE, HEDGE))
    sprigs = [_sprig(110, shade, turn) for shade, turn in zip(shades, (70, 115, 90))]
    return [
        fringe,
        mass(blend(FOLIAGE, LEAF, 0.6), 0, 0),
        mass(FOLIAGE, 60, -8),
        _boughs(centre, reach),
        scenery.scattered(sprigs, 64, inside, seed=2),
    ]


def _boughs(centre: Point, reach: Point) -> Layers:
    """Only hinted at, in the shade of the leaves."""
    x, foot = centre[0], centre[1] + reach[1] + 150
    ends = ((-0.8, 0.2), (-0.45, -0.6), (0.05, -0.75), (0.5, -0.5), (0.82, 0.25))
    tips = ((x + across * reach[0], centre[1] + down * reach[1]) for across, down in ends)
    shade = blend(FOLIAGE, "#3d2a14", 0.45)
    return [
        path(
            f"M{x - 70} {foot}Q{x - 50} {y + 260} {tip} {y}Q{x + 50} {y + 330} {x + 70} {foot}Z",
            shade,
        )
        for tip, y in tips
    ]


def _trunk(x: float, top: float) -> Art:
    height = GROUND + 150 - top
    wood = "M70 0Q120 120 112 200Q104 280 0 300H400Q296 280 288 200Q280 120 330 0Z"
    lines = "M170 60Q180 160 160 260M232 110Q226 200 250 280"
    return (
        canvas(
            400,
            300,
            shadow(760, 90).at(200, 296),
            path(wood, vertical(darker(BARK, 0.5), BARK, BARK)),
            path(lines, None, darker(BARK, 0.25), 9),
        )
        .scaled(1.2, height / 300)
        .at(x, top, TOP)
    )


def orchard(centre: Point, reach: Point) -> Art:
    """`reach` is half the size of the part of the tree's crown in which things hang."""
    blossoms = [flower(52, colour) for colour in (WHITE, SUN, PINK)]
    return scenery.meadow(horizon=GROUND / HEIGHT, seed=1).holding(
        scenery.scattered(blossoms, 16, (0, GROUND + 50, WIDTH, 200), seed=3),
        _trunk(centre[0], centre[1] + reach[1] + 60),
        _crown(centre, reach),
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
    board["daily_bg_large.png"] = orchard((WIDTH / 2, 750), (950, 520))
    board["daily_beam_large.png"] = beam(480, 480)
    board["daily_treetop_right.png"] = _treetop()
    for name, colour in SIGN_COLOURS.items():
        board[f"daily_panel_{name}.png"] = hanging_sign(820, 232, 42, colour)

    # The quizzes show the same boards over their results.
    for name, course in (("english_", "literacy"), ("math", "math"), ("prek", "prek")):
        title = sign_board(760, 150, SIGN_COLOURS[course])
        pack[f"MainScene/DaySelect/daily_window_title_panel_{name}.png"] = title
