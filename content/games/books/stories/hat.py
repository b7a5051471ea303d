"""The wind takes a hat from one animal to the next. The launcher opens this book by default."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import LANDSCAPE, Page, Story
from content.kit import *

GROUND = 880


def _farm(seed: int, *layers: Layers) -> Art:
    return scenery.meadow(*WIDE_STAGE, horizon=0.58, seed=seed).holding(layers)


def straw_hat(width: float, brim: float = 0) -> Art:
    """A straw hat with a red band; `brim` is the angle that it sits at."""
    straw = "#f4cf6f"
    crown = path("M66 96C62 -24 238 -24 234 96Q150 122 66 96Z", straw)
    band = path("M68 68Q150 92 232 68L234 96Q150 122 66 96Z", CORAL)
    rim = ellipse(300, 74, darker(straw, 0.1)).at(150, 100)
    return canvas(300, 138, rim, crown, band).fit(width).rotated(brim)


def _nest(*young: Layers) -> Layers:
    """The hat upside down on a branch, with whoever is in it."""
    trunk = rect(190, 1000, BARK).at(1480, 500)
    branch = curve([(1440, 640), (1100, 600), (660, 610)], BARK, 52)
    leaves = [scenery.bush(520).at(x, y) for x, y in ((1180, 40), (1520, 110), (1560, 260))]
    crown = straw_hat(480, 180).at(1050, 480)
    hollow = ellipse(290, 56, "#8a6420").at(1050, 420)
    return trunk, branch, leaves, crown, hollow, young


def _tell() -> Iterator[Page]:
    yield Page(
        "Goat has a new hat. He likes it a lot.",
        _farm(
            1,
            set_down("hut", 360, 300, 660),
            facing_left("goat", 560, 900, GROUND),
            straw_hat(300, -8).at(815, 375),
            hearts(560, 400),
        ),
    )
    yield Page(
        "Here comes the wind. Off goes the hat!",
        _farm(
            2,
            emoji("wind-face", 400).outlined(6).at(175, 260),
            gust(620, 200),
            gust(900, 330),
            facing_right("goat", 480, 620, GROUND),
            straw_hat(300, 25).at(1280, 220),
        ),
    )
    yield Page(
        "The hat lands on Cow. It is too small for Cow.",
        _farm(
            3,
            scenery.fence(1640, 160).at(800, 660, BOTTOM),
            gust(260, 240),
            facing_left("cow", 660, 880, GROUND + 40),
            straw_hat(190, -10).at(655, 270),
        ),
    )
    yield Page(
        "The hat lands on Chick. It is too big for Chick.",
        _farm(
            4,
            gust(300, 300),
            facing_left("baby-chick", 340, 820, GROUND),
            straw_hat(520, 12).at(830, 545),
            saying("Peep?", 540, 620, 0.85),
        ),
    )
    bird = figure("bird", 230).flipped().at(730, 600, BOTTOM)
    yield Page(
        "The hat lands in a tree. It is just right for Bird.",
        _farm(5, gust(260, 260), _nest(), bird, hearts(760, 290)),
    )
    eggs = [figure("egg", 110).rotated(12 * n).at(1050 + 84 * n, 436, BOTTOM) for n in (-1, 1, 0)]
    goat = facing_right("goat", 400, 330, GROUND + 50)
    yield Page(
        "Goat runs up to get his hat. But look, there are three eggs in it!",
        _farm(5, _nest(eggs), bird, goat, saying("Oh!", 400, 500, 0.7)),
    )
    chick = figure("bird", 125)
    chicks = [chick.at(1050 + 100 * n, 442, BOTTOM) for n in (1, 0, -1)]
    yield Page(
        "“You keep it,” says Goat. Now three little birds sing for him all day.",
        _farm(
            5,
            _nest(chicks),
            bird,
            goat,
            emoji("musical-notes", 170).at(900, 210),
            hearts(380, 450),
        ),
    )


STORY = Story("book2", "Goat’s New Hat", LANDSCAPE, 4, _tell, 1, "goat")
