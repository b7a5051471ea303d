"""A book of facts without narration, for a child who can read alone."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import TRADITIONAL, Page, Story
from content.kit import *

GROUND = 1260
WAX = "#f7c548"
HONEY = "#e08a12"


def _garden(seed: int, *layers: Layers) -> Art:
    return scenery.meadow(*TALL_STAGE, horizon=0.62, seed=seed).holding(layers)


def _bee(height: float, x: float, y: float, tilt: float = 0, flip: bool = False) -> Art:
    bee = figure("honeybee", height).outlined(4, INK)
    return (bee.flipped() if flip else bee).rotated(tilt).at(x, y)


def _hive(x: float, size: float) -> Art:
    boxes = [rect(300, 110, lighter(WOOD, 0.2 * n), 8).at(170, 110 + 108 * n) for n in range(2)]
    legs = [rect(30, 110, BARK).at(leg, 320) for leg in (60, 280)]
    roof, door = rect(340, 50, CORAL, 14).at(170, 35), pill(110, 26, INK).at(170, 245)
    return standing(canvas(340, 375, legs, boxes, roof, door).fit(size), x, GROUND - 60)


def _comb(filled: int, *layers: Layers) -> Art:
    """The inside of the hive; `filled` of every three cells hold honey."""
    cells = (
        regular_polygon(
            190, 6, HONEY if (across + 2 * down) % 3 < filled else darker(WAX, 0.55)
        ).at(156 * across, 180 * down + 90 * (across % 2))
        for across in range(8)
        for down in range(9)
    )
    return rect(*TALL_STAGE, WAX).holding(cells, rect(*TALL_STAGE, clear(CREAM, 0.3)), layers)


def _flight(*points: Point) -> Art:
    return curve(points, WHITE, 8, dash=16)


def _tell() -> Iterator[Page]:
    yield Page(
        "Honey bees live together in a hive. One hive can hold more bees than there are people in "
        "a small town.\nEach hive has one queen. She lays all the eggs.",
        _garden(
            1,
            _hive(500, 620),
            _bee(150, 180, 480, flip=True),
            _bee(260, 520, 350),
            figure("crown", 90).rotated(-12).at(440, 250),
            _bee(130, 840, 500, -15),
        ),
    )
    yield Page(
        "In the morning, the worker bees fly out to look for flowers.\nDeep inside each flower is "
        "a sweet juice called nectar. A bee sips it up with her long tongue.",
        _garden(
            2,
            _flight((1000, 200), (860, 180), (800, 330)),
            set_down("sunflower", 860, 400, GROUND),
            _bee(290, 680, 500, -15),
        ),
    )
    dust = scenery.scattered(circle(20, SUN), 26, (340, 520, 330, 260), seed=4)
    yield Page(
        "Yellow dust sticks to her hairy body. It is called pollen.\nShe carries the pollen from "
        "flower to flower. That helps the plants to make seeds and fruit.",
        _garden(
            3,
            _flight((180, 800), (260, 560), (520, 470), (780, 580), (820, 800)),
            set_down("sunflower", 480, 190, GROUND),
            set_down("sunflower", 480, 810, GROUND),
            _bee(280, 510, 460, flip=True),
            dust,
        ),
    )
    figure_eight = _flight(
        *((500, 900), (500, 450), (720, 400), (820, 670), (720, 950), (500, 900)),
        *((500, 450), (280, 400), (180, 670), (280, 950), (500, 900)),
    )
    yield Page(
        "Back at the hive, she has news to tell. But bees cannot talk, so she dances!\n"
        "She runs in a line, waggles her body, and circles back to the start. Then she does it "
        "all again, turning the other way.",
        _comb(
            0,
            figure_eight,
            _bee(300, 500, 670, 60),
            _bee(200, 190, 200, 30, flip=True),
            _bee(200, 820, 1150, 30),
            _bee(200, 190, 1150, -30, flip=True),
        ),
    )
    yield Page(
        "The line shows her sisters which way to fly. The longer she waggles, the farther they "
        "must go.\nInside the dark hive, the bees follow the dance with their feelers. Then off "
        "they go to the flowers.",
        _comb(
            0,
            _bee(300, 500, 670, 60),
            _bee(190, 250, 560, 20, flip=True),
            _bee(190, 750, 560, -20),
            _bee(190, 290, 900, -25, flip=True),
            _bee(190, 720, 900, 25),
            _flight((700, 420), (760, 300), (840, 230)),
            _bee(130, 900, 190, -25, flip=True),
        ),
    )
    yield Page(
        "The bees store the nectar in little rooms made of wax. Each room has six sides.\n"
        "They fan it with their wings until it is thick and golden. Now it is honey.",
        _comb(2, gust(480, 420), _bee(330, 260, 560, flip=True), _bee(330, 720, 920)),
    )
    yield Page(
        "Bees eat their honey when there are no flowers. If they make more than they need, "
        "we can have some too.\nIt takes about twelve bees their whole lives to fill one small "
        "spoon. Thank you, bees!",
        _garden(
            6,
            _hive(790, 330).moved(0, -200),
            set_down("honey-pot", 480, 400, GROUND),
            emoji("spoon", 260).at(790, 1170),
            _bee(190, 260, 520, flip=True),
            _bee(150, 700, 440),
            hearts(470, 400),
        ),
    )


# The cover keeps more of the sky, where a cloud was cut to a sliver by its top edge.
STORY = Story(
    "en_bees",
    "How Bees Make Honey",
    TRADITIONAL,
    9,
    _tell,
    2,
    "honeybee",
    72,
    True,
    narrated=False,
    cover_keep=0.3,
)
