"""A girl makes a kite, and tries again until it flies."""

from collections.abc import Iterator

from content.games.books.props import *
from content.games.books.story import PORTRAIT, Page, Story
from content.kit import *

GROUND = 1240


def _village(seed: int, *layers: Layers) -> Art:
    homes = set_down("hut", 230, 170, 900), set_down("palm-tree", 380, 860, 910)
    return scenery.meadow(*TALL_STAGE, horizon=0.64, seed=seed).holding(homes, layers)


def _neema(x: float, height: float = 500, arms_up: bool = False) -> Art:
    return standing(child("girl", CORAL, height, arms_up), x, GROUND)


def _grandma(x: float) -> Art:
    return standing(child("old-woman", PLUM, 660), x, GROUND)


def _kite(height: float, paper: str = SUN, tail: bool = False) -> Art:
    sail = polygon([(100, 6), (194, 90), (100, 254), (6, 90)], paper, 5)
    sticks = line([(100, 6), (100, 254)], BARK, 7), line([(6, 90), (194, 90)], BARK, 7)
    knots = [(100, 254), (60, 320), (110, 390), (50, 460), (80, 530)]
    bow = polygon([(0, 0), (56, 30), (56, 0), (0, 30)], PLUM, 3)
    ribbon = [curve(knots, PLUM, 6), [bow.at(*knot) for knot in knots[1:]]] if tail else None
    return canvas(200, 260, ribbon, sail, sticks).scaled(height / 260)


def _string(*points: Point) -> Art:
    return curve(points, WHITE, 5)


def ball_of_string(size: float) -> Art:
    return figure("yarn", size).greyed().tinted(CREAM, 0.55).outlined(size / 50, BARK)


def _far_kite(paper: str, height: float, x: float, y: float, tilt: float) -> Layers:
    """Someone else's, whose string goes down to the far end of the village."""
    string = _string((x, y), (x - 3 * tilt, (y + 800) / 2), (x - 8 * tilt, 800)).faded(0.7)
    return string, _kite(height, paper, tail=True).rotated(tilt).at(x, y)


def _tell() -> Iterator[Page]:
    yield Page(
        "On the first windy day of the year, the sky over the village was full of kites. "
        "Neema wanted one too, but she had no money.\n"
        "“Then I will make my own,” she said.",
        _village(
            1,
            _far_kite(AMBER, 110, 110, 450, -10),
            _far_kite(TEAL, 180, 250, 190, -14),
            _far_kite(CORAL, 130, 480, 130, 8),
            _far_kite(INDIGO, 110, 560, 450, 10),
            _far_kite(PINK, 200, 760, 260, 16),
            _far_kite(LEAF, 100, 920, 110, 14),
            _neema(500),
        ),
    )
    yield Page(
        "She found two thin sticks, a yellow paper bag and a ball of string. She tied the sticks "
        "into a cross and stuck the paper on top.\nIt looked just like a real kite.",
        scenery.room(*TALL_STAGE, horizon=0.7).holding(
            scenery.window(320, 340).at(760, 330),
            _neema(270, 620),
            standing(_kite(460).rotated(8), 690, GROUND - 20),
            standing(ball_of_string(150), 510, GROUND + 70),
            emoji("scissors", 130).rotated(70).at(860, GROUND + 40),
        ),
    )
    loops = curve([(480, 420), (720, 330), (800, 520), (620, 560), (700, 420), (860, 700)], WHITE)
    puddle = blob([(530, 1230), (650, 1165), (830, 1175), (950, 1230), (780, 1285)], MUD)
    splashes = [
        circle(size, MUD).at(x, y)
        for x, y, size in ((590, 1150, 34), (720, 1170, 44), (800, 1195, 50), (915, 1130, 30))
    ]
    yield Page(
        "Neema ran as fast as she could. The kite jumped up, spun round and round, "
        "and dived into the mud.\nShe tried again and again. Each time, down it came.",
        _village(
            2,
            loops.faded(0.8),
            puddle,
            _string((380, 1070), (560, 1130), (730, 1090)),
            _kite(320).rotated(165).at(750, 1075),
            splashes,
            _neema(260),
        ),
    )
    branch = curve([(1020, 380), (760, 440), (380, 450)], BARK, 30)
    leaves = scenery.bush(380).at(940, 330), scenery.bush(300).at(990, 200)
    yield Page(
        "“It is no good,” she told Grandma.\n"
        "“It is not good yet,” said Grandma. “Look at that bird. What does it have that your kite "
        "does not?”\nNeema looked and looked. “A tail!”",
        _village(
            3,
            branch,
            leaves,
            figure("parrot", 330).rotated(-12).at(540, 455, BOTTOM),
            _grandma(720),
            _neema(290, arms_up=True),
        ),
    )
    yield Page(
        "Grandma tore an old purple cloth into strips. Neema knotted them together "
        "and tied them to the bottom of the kite.",
        _village(4, _grandma(790), _kite(280, tail=True).at(480, 770), _neema(200)),
    )
    yield Page(
        "This time the kite did not spin. It climbed over the huts and over the palm tree, "
        "until it was the highest kite of all.",
        _village(
            5,
            gust(240, 200),
            _far_kite(TEAL, 100, 140, 450, 10),
            _far_kite(PINK, 90, 900, 400, 6),
            _string((425, 870), (620, 600), (760, 200)),
            _kite(220, tail=True).rotated(15).at(760, 190),
            _neema(300, arms_up=True),
        ),
    )
    yield Page(
        "A small boy came to watch. “I wish I had a kite,” he said, “but I have no money.”\n"
        "Neema smiled and let him hold the string. “Can you find two sticks?” she asked.",
        _village(
            6,
            _string((735, 940), (720, 600), (560, 220)),
            _kite(220, tail=True).rotated(-15).at(560, 210),
            _neema(300),
            standing(child("boy", TEAL, 400, arms_up=True, dress=False), 635, GROUND),
            hearts(440, 690),
        ),
    )


STORY = Story("en_kite", "Neema’s Kite", PORTRAIT, 9, _tell, 5, "kite", 72, wraps=True)
