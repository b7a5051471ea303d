"""A monkey gives away her mangoes one by one: a story to count backwards with."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import PORTRAIT, Page, Story
from content.kit import *

GROUND = 1180


def _path(seed: int, *layers: Layers) -> Art:
    track = ellipse(1500, 260, clear(CREAM, 0.45)).at(500, GROUND + 10)
    return scenery.savanna(*TALL_STAGE, horizon=0.56, seed=seed).holding(track, layers)


def _basket(mangoes: int, x: float, ground: float = GROUND + 90) -> Art:
    """A wide, low basket, in which every mango can be counted."""
    fruit = (
        figure("mango", 104).at(210 + 88 * (n - (mangoes - 1) / 2), 62) for n in range(mangoes)
    )
    bowl = polygon([(14, 104), (406, 104), (366, 186), (54, 186)], WOOD, 12)
    weave = (line([(40 + d, y), (380 - d, y)], BARK, 6, 22) for y, d in ((134, 0), (164, 16)))
    rim = pill(420, 26, darker(WOOD)).at(210, 104)
    return standing(canvas(420, 200, fruit, bowl, weave, rim), x, ground)


def _monkey() -> Art:
    return facing_right("monkey", 360, 220, GROUND - 80)


def _gift(seed: int, left: int, friend: Art, mango: Point) -> Art:
    return _path(seed, friend, _monkey(), _basket(left, 270), figure("mango", 120).at(*mango))


def _home(*layers: Layers) -> Art:
    return _path(7, set_down("hut", 480, 690, 860), layers)


def _grandma(x: float, ground: float) -> Art:
    return standing(figure("monkey", 420).greyed(0.25), x, ground)


def _tell() -> Iterator[Page]:
    # Too many, and too green, to be counted in place of those in the basket.
    unripe = figure("mango", 64).tinted(SUN, 0.35).hue_turned(25)
    hanging = [unripe.at(*place) for place in (*ring_points(8, 185, (620, 400)), (620, 400))]
    yield Page(
        "Monkey picks four mangoes. They are for Grandma. Off she goes!",
        _path(1, scenery.tree(860, 620, 1000), hanging, _monkey(), _basket(4, 600, GROUND + 50)),
    )
    yield Page(
        "Zebra is hungry. Monkey gives him one. Now she has three.",
        _gift(2, 3, facing_left("zebra", 560, 710, GROUND - 40), (470, 800)),
    )
    yield Page(
        "Giraffe is hungry. Monkey gives her one. Now she has two.",
        _gift(3, 2, facing_left("giraffe", 900, 680, GROUND - 30), (350, 480)),
    )
    yield Page(
        "Hippo is hungry. Monkey gives him one. Now she has one.",
        _gift(4, 1, facing_left("hippopotamus", 340, 745, GROUND - 60), (470, 1010)),
    )
    yield Page(
        "Elephant is hungry too. Monkey gives her one. Now she has none!",
        _gift(5, 0, facing_left("elephant", 470, 730, GROUND - 60), (480, 1010)),
    )
    yield Page(
        "“I am sorry, Grandma. My basket is empty.”\nGrandma hugs her. “But your heart is full.”",
        _home(
            _grandma(620, GROUND - 20),
            facing_right("monkey", 320, 370, GROUND - 20),
            _basket(0, 240, GROUND + 130),
            hearts(380, 690),
        ),
    )
    feast = ("banana", "watermelon", "ear-of-corn", "pineapple")
    yield Page(
        "Look who is coming! Each friend brings food. What a feast!",
        _home(
            facing_right("giraffe", 680, 170, 960),
            facing_left("elephant", 330, 830, 1010),
            facing_right("zebra", 340, 370, 990),
            facing_right("hippopotamus", 220, 160, 1120),
            _grandma(700, 1150).scaled(0.75, about=BOTTOM),
            facing_right("monkey", 250, 450, 1140),
            pill(900, 130, CORAL).holding(pill(860, 96, CREAM)).at(500, 1255),
            (set_down(food, 160, 200 + 200 * n, 1280) for n, food in enumerate(feast)),
        ),
    )


STORY = Story("en_mangoes", "Four Mangoes", PORTRAIT, 5, _tell, 1, "mango", font_size=76)
