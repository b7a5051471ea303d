"""A mouse grows a sunflower, one short sentence a page."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import SQUARE, Page, Story
from content.kit import *

GROUND = 860
PLOT = 760


def _garden(*layers: Layers) -> Art:
    fence = scenery.fence(1240, 170).at(600, 640, BOTTOM)
    # The clouds lie low enough that the quiz's pictures of the garden, which keep the foot of
    # the page, show them whole.
    meadow = scenery.meadow(*SQUARE_STAGE, horizon=0.56, seed=2, clouds_drop=90)
    return meadow.holding(fence, layers)


def _seed(size: float) -> Art:
    husk = path("M35 2C62 30 72 62 62 84C54 102 16 102 8 84C-2 62 8 30 35 2Z", INK)
    stripes = (
        curve([(35, 16), (35 + 17 * s, 55), (35 + 13 * s, 86)], CREAM, 4) for s in (-1, 0, 1)
    )
    return canvas(70, 100, husk, stripes).fit(size)


def _mound() -> Art:
    heap = path("M0 80Q60 0 160 0Q260 0 320 80Q160 104 0 80Z", MUD)
    return canvas(320, 92, heap).at(PLOT, GROUND, BOTTOM)


def _planted(name: str, height: float) -> Layers:
    return figure(name, height).outlined(5, darker(LEAF)).at(PLOT, GROUND - 55, BOTTOM), _mound()


def _tell() -> Iterator[Page]:
    mouse = facing_right("mouse", 320, 340, GROUND + 20)
    yield Page("Mouse has a seed.", _garden(mouse, standing(_seed(190), 640, GROUND)))
    hole = ellipse(330, 110, MUD).holding(ellipse(270, 74, darker(MUD, 0.6)))
    clods = (
        circle(d, MUD).at(x, y) for x, y, d in ((800, 680, 40), (880, 630, 30), (930, 720, 46))
    )
    yield Page(
        "She digs a hole for it.",
        _garden(
            hole.at(PLOT - 40, GROUND - 20),
            _seed(100).rotated(30).at(PLOT - 40, GROUND - 50),
            _mound().scaled(0.7).moved(250, -10),
            clods,
            standing(figure("mouse", 320).flipped().rotated(14), 400, GROUND),
        ),
    )
    umbrella = figure("umbrella", 400).rotated(-10).at(380, 560)
    yield Page("Down comes the rain.", rainy(_garden(_mound())).holding(umbrella, mouse))
    sun = group(glow(620, "#fff3b8").at(900, 220), emoji("sun-with-face", 340).at(900, 220))
    yield Page("Out comes the sun.", _garden(sun, _mound(), mouse))
    yield Page(
        "Look, two little leaves!",
        _garden(_planted("seedling", 260), mouse, saying("Oh!", 500, 540)),
    )
    stem = line([(PLOT, GROUND - 60), (PLOT, 260)], LEAF, 22)
    leaves = (
        ellipse(170, 70, GRASS, LEAF).rotated(-28 * side).at(PLOT + 80 * side, y)
        for y, side in ((660, 1), (560, -1), (460, 1), (370, -1))
    )
    bud = circle(100, LEAF).holding(star(70, SUN, 9, 0.7)).at(PLOT, 230)
    yield Page("Up, up, up it grows.", _garden(leaves, stem, bud, _mound(), mouse))
    seeds = (
        _seed(84).rotated(47 * n).at(520 + 105 * n, GROUND + 55 + 26 * (n % 2)) for n in range(6)
    )
    yield Page(
        "Now Mouse has lots of seeds!",
        _garden(_planted("sunflower", 760), seeds, mouse, hearts(400, 470)),
    )


STORY = Story("en_seed", "Mouse and the Seed", SQUARE, 3, _tell, 7, "sunflower", font_size=88)
