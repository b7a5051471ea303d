"""The slowest of the friends turns out to be the only one who can cross the water."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import LANDSCAPE, Page, Story
from content.kit import *

GROUND = 880
WATER_LINE = 790


def _field(seed: int, *layers: Layers) -> Art:
    return scenery.meadow(*WIDE_STAGE, horizon=0.5, seed=seed).holding(layers)


def _hill() -> Art:
    return ellipse(1100, 700, vertical(LEAF, darker(LEAF))).at(1300, 800)


def _rainbow(width: float) -> Art:
    """An arch whose feet fade into the air."""
    bands = (CORAL, AMBER, SUN, GRASS, WATER, PLUM)
    rings = (
        circle(width - 52 * n, vertical(colour, colour, clear(colour), clear(colour))).without(
            circle(width - 52 * (n + 1), WHITE).at(width / 2 - 26 * n, width / 2 - 26 * n)
        )
        for n, colour in enumerate(bands)
    )
    return canvas(width, width, rings).cropped(0, 0, width, width * 0.7)


def _flood(*layers: Layers) -> Art:
    """Home on the left bank, the hill on the right, and the river between them."""
    river = scenery.water(1600, 440).at(800, 1000, BOTTOM)
    banks = (ellipse(820, 620, vertical(GRASS, LEAF)).at(x, 910) for x in (-20, 1600))
    return _field(4, river, banks, set_down("house-with-garden", 270, 150, 670), layers)


def _swimming(x: float, *rider: Layers) -> Layers:
    turtle = figure("turtle", 270).at(x, WATER_LINE + 70, BOTTOM)
    wave = ellipse(520, 110, clear(WATER, 0.8)).at(x, WATER_LINE + 55)
    return turtle, wave, rider, curve([(x + 200, 800), (x + 260, 815), (x + 330, 800)], WHITE, 8)


def _waiting() -> dict[str, Art]:
    return {
        "rabbit": facing_left("rabbit", 260, 1490, 740),
        "hedgehog": facing_left("hedgehog", 160, 1340, 830),
        "mouse": facing_left("mouse", 150, 1480, 940),
    }


def _tell() -> Iterator[Page]:
    dust = emoji("dashing-away", 150).flipped()
    yield Page(
        "Rabbit, Mouse and Hedgehog run off to play on the hill. “Wait for me!” calls Turtle.",
        _field(
            1,
            facing_right("turtle", 230, 230, GROUND),
            saying("Wait!", 330, 630),
            dust.at(640, 810),
            facing_right("hedgehog", 200, 850, GROUND),
            facing_right("mouse", 200, 1130, GROUND - 30),
            facing_right("rabbit", 350, 1400, GROUND - 70),
        ),
    )
    yield Page(
        "But nobody waits. “You are too slow,” they say. Turtle sits by the stream, all alone.",
        _field(
            2,
            _hill(),
            path("M700 505C790 680 560 800 640 1000H860C720 820 850 680 724 505Z", lighter(WATER)),
            facing_right("rabbit", 170, 1120, 500),
            set_down("soccer-ball", 70, 1260, 480),
            facing_left("mouse", 100, 1380, 480),
            facing_left("hedgehog", 95, 1510, 520),
            facing_right("turtle", 300, 350, GROUND),
            thinking_of(emoji("crying-face"), 440, 570, 240),
        ),
    )
    stuck = _waiting()
    yield Page(
        "Then it rains and rains. The little stream grows into a wide river.",
        rainy(_flood(stuck.values())),
    )
    yield Page(
        "“How will we get home?” cries Rabbit. Rabbit can hop, but she cannot hop so far.",
        _flood(stuck.values(), saying("Help!", 1400, 470, 0.8)),
    )
    yield Page(
        "Mouse can climb, but there is no tree. Hedgehog can roll up, but that is no help.",
        _flood(
            stuck["rabbit"],
            stuck["hedgehog"],
            # Up on Hedgehog's back, looking for a tree; the thought rises to the left.
            facing_left("mouse", 130, 1340, 690),
            thinking_of(emoji("deciduous-tree"), 1033, 610, 240).flipped(),
        ),
    )
    yield Page(
        "Splash! Who is that? It is Turtle, and in the water he is not slow at all.",
        _flood(
            stuck.values(),
            group(_swimming(780)).flipped(),
            emoji("sweat-droplets", 150).at(1080, 660),
        ),
    )
    yield Page(
        "“Hop on,” says Turtle. He takes Mouse home first, then Hedgehog, and then Rabbit.",
        _flood(
            stuck["rabbit"],
            facing_right("mouse", 150, 110, 920),
            _swimming(780, figure("hedgehog", 170).at(830, 625, BOTTOM)),
        ),
    )
    yield Page(
        "The next day, they all walk to the hill together. Nobody runs ahead.",
        _field(
            6,
            _rainbow(760).at(1260, 620, BOTTOM),
            _hill().moved(400, 70),
            facing_right("hedgehog", 200, 280, GROUND),
            facing_right("rabbit", 360, 580, GROUND),
            facing_right("turtle", 290, 980, GROUND),
            figure("mouse", 170).flipped().at(920, 625, BOTTOM),
            hearts(700, 420),
        ),
    )


STORY = Story(
    "en_turtle", "Wait for Turtle", LANDSCAPE, 6, _tell, 8, "turtle", font_size=72, wraps=True
)
