"""A sandy garden path seen from above, with a chalkboard and a bench for the cards."""

from content.games.counting.countfield import garden
from content.games.counting.countfield.kinds import KINDS, PLAIN, PRIME, Kind
from content.kit import *

CARD_SIZE = (218, 338)
BOARD_SIZE = (1116, 453)
#: From the board's top left corner.
ANSWER_SLOT = (951, 217)
#: High enough to stay under the board when a wide window crops the picture.
BENCH_HEIGHT = 550

PATH = "#f7e7bd"
SLATE = "#2f5546"
CHALK = "#d8d1b7"


def _lawn() -> Art:
    """Green beside the board, so that all the ground where insects rest is quiet."""
    edge = [(-200, 780), (250, 930), (640, 1080), (900, 1500), (-200, 1500)]
    plants = [
        garden.rosette(520, turn=10).at(130, 1130),
        garden.rosette(330, "#6bb84a", 40).at(500, 1260),
        garden.flower(120).at(400, 1080),
        garden.flower(90, PINK).at(130, 1130),
    ]
    return canvas(WIDTH, HEIGHT, blob(edge, GRASS), plants)


def background() -> Art:
    grains = [ellipse(26, 18, darker(PATH, 0.07)), circle(14, lighter(PATH, 0.6))]
    corner = canvas(WIDTH, HEIGHT, garden.rosette(620, turn=25).at(WIDTH + 20, -40))
    bench_top = HEIGHT - BENCH_HEIGHT
    return rect(WIDTH, HEIGHT, PATH).holding(
        scenery.scattered(grains, 110, (0, 0, WIDTH, bench_top)),
        (side for half in (_lawn(), corner) for side in (half, half.flipped())),
        rect(WIDTH, 16, clear(INK, 0.18)).at(0, bench_top, BOTTOM_LEFT),
        scenery.boards(WIDTH, BENCH_HEIGHT, count=3).at(0, bench_top, TOP_LEFT),
    )


def card_front(*face: Layers) -> Art:
    return card(*CARD_SIZE, AMBER, *face)


def card_back() -> Art:
    """Alike from left and right, as it is seen mirrored."""
    return card(*CARD_SIZE, LEAF, garden.leaf(210, GRASS), paper="#3f8a3a")


def board() -> Art:
    width, height = BOARD_SIZE
    slate = rect(width - 56, height - 70, SLATE, 24)
    frame = slab(width, height, BARK, slate, radius=44, depth=14)
    slot_size = (side - 8 for side in CARD_SIZE)
    answer_slot = rect(*slot_size, darker(SLATE, 0.25), 26, CHALK, 6, dash=22)
    return frame.holding(answer_slot.at(*ANSWER_SLOT))


def question_mark() -> Art:
    return text("?", 240, SUN).framed(130, 200, 4)


def left_behind(kind: Kind) -> Art:
    """The shadow that stays where an insect was taken away."""
    return kind.picture().tinted(INK).faded(0.24)


def scene() -> Art:
    """Three and two ladybugs, as the game shows them."""
    ladybug = KINDS["Ladybug"]
    insects = (
        ladybug.picture(variant).at(WIDTH * (index + 1) / 6, 400 if index % 2 else 640)
        for index, variant in enumerate([PLAIN] * 3 + [PRIME] * 2)
    )
    question = board().holding(
        text("3 + 2 =", 200, CHALK).at(440, 220), question_mark().at(*ANSWER_SLOT)
    )
    return background().holding(insects, question.scaled(1.3).at(WIDTH / 2, 1250))
