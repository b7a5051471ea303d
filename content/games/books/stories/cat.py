"""A first book: one short sentence a page, of words that can be sounded out."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import SQUARE, Page, Story
from content.kit import *

FLOOR = 890


def _room(*layers: Layers) -> Art:
    window = scenery.window(300, 280).at(230, 250)
    return scenery.room(*SQUARE_STAGE, horizon=0.68).holding(window, layers)


def _mat() -> Art:
    rings = (ellipse(760 - 130 * n, 190 - 34 * n, c) for n, c in enumerate((CORAL, SUN, TEAL)))
    return canvas(760, 190, rings)


def _cat_in_box(x: float) -> Layers:
    card = "#d9a566"
    flaps = (
        polygon([(x + 250 * s, 640), (x + 360 * s, 560), (x + 230 * s, 590)], darker(card, 0.1), 8)
        for s in (-1, 1)
    )
    inside = rect(470, 70, darker(card, 0.45)).at(x, 620)
    front = rect(510, 260, card, 12).holding(rect(70, 110, lighter(card)).at(255, 55))
    cat = figure("cat", 480).at(x + 10, 810, BOTTOM)
    return shadow(640).at(x, FLOOR), flaps, inside, cat, front.at(x, FLOOR, BOTTOM)


def _tell() -> Iterator[Page]:
    cat = figure("cat", 330)
    yield Page(
        "Cat is on a mat.", _room(_mat().at(640, 850), facing_left("cat", 470, 660, FLOOR - 15))
    )
    yield Page(
        "Cat is on a bed.", _room(set_down("bed", 520, 660, FLOOR), cat.at(760, 640, BOTTOM))
    )
    yield Page(
        "Cat is on a drum.",
        _room(
            set_down("long-drum", 470, 680, FLOOR),
            cat.at(700, 470, BOTTOM),
            emoji("musical-notes", 170).at(1010, 400),
        ),
    )
    yield Page(
        "Cat is on Dog!",
        _room(facing_left("dog", 470, 660, FLOOR), figure("cat", 290).at(650, 455, BOTTOM)),
    )
    yield Page(
        "Get off, Cat!",
        _room(
            facing_right("dog", 470, 420, FLOOR),
            cat.flipped().rotated(20).at(950, 600),
            shadow(260).at(960, FLOOR - 20),
            saying("Woof!", 590, 420, 0.2),
        ),
    )
    yield Page("Cat is in a box.", _room(_cat_in_box(640)))
    yield Page(
        "Cat and Dog are pals.",
        _room(
            _cat_in_box(810),
            _mat().scaled(0.6).at(260, FLOOR - 10),
            facing_right("dog", 430, 260, FLOOR),
            hearts(510, 350),
        ),
    )


STORY = Story("en_cat", "Where Is Cat?", SQUARE, 2, _tell, 6, "cat", font_size=100)
