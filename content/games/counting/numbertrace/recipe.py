"""All that number tracing needs in the pack, but for the insects and the trace field."""

from content.games.counting.countfield import garden
from content.games.counting.countfield.kinds import KINDS
from content.games.counting.numbertrace import levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon
from content.tracing import field
from content.tracing.lettering import written

NUMBER_WORDS = "one two three four five six seven eight nine ten".split()

LAWN = "#b5de83"
GREAT_LEAF = "#e2f3b9"


def _background() -> Art:
    """A great pale leaf on a lawn, seen from above: the insects gather on it."""
    tufts = scenery.scattered(scenery.tuft(70, darker(LAWN, 0.07)), 70, (0, 0, WIDTH, HEIGHT))
    leaf = garden.leaf(1900, GREAT_LEAF, blend(GREAT_LEAF, LAWN, 0.7), fine=True).scaled(1.2, 1)
    plants = ((1480, 1830, 420), (2050, 1860, 360), (2500, 1780, 520), (2480, 10, 520))
    return rect(WIDTH, HEIGHT, LAWN).holding(
        tufts,
        leaf.rotated(-10).at(650, 960),
        (garden.rosette(size, turn=x).at(x, y) for x, y, size in plants),
        (garden.flower(96).at(x, y) for x, y in ((1780, 1715), (2080, 80), (1800, 110))),
    )


def _scene() -> Art:
    ladybug = KINDS["Ladybug"].picture().scaled(1.2)
    places = ((420, 560, -30), (880, 920, -5), (440, 1290, -45))
    board = plank(*field.BOARD_SIZE, field.BOARD_COLOUR, written("3", 1300, CREAM))
    return _background().holding(
        (ladybug.rotated(turn).at(x, y) for x, y, turn in places), board.at(1900, HEIGHT / 2)
    )


def _icon() -> Art:
    bee = KINDS["Bee"].picture().fit(124).rotated(-15)
    return icon(LEAF, bee.at(74, 82), bee.at(80, 172), written("2", 190, WHITE, 22).at(178, 125))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/NumberTrace")
    game["NumberTrace_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["Trace_Background.png"] = _background()
    game.add_frames("Sounds/num_{:02}.wav", map(say, NUMBER_WORDS))
    add_menu_pictures(pack, "NumberTracing", _icon(), _scene())
