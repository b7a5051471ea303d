"""All that block-number tracing needs in the pack. Its levels are built into the game."""

from content.core.lessons import MATH, game
from content.games.tracing.numbertraceext import drawings
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon
from content.tracing.field import paper_cursor
from content.tracing.lettering import half_traced, strokes_of, written

LESSONS = [
    game("NumberTracingExt", MATH, span=(1, 3), levels=range(1, 5)),
    game("NumberTracingExt", MATH, span=(4, 7), levels=range(5, 13)),
    game("NumberTracingExt", MATH, span=(8, 9), levels=range(13, 15)),
]

TRACED = rgb(81, 53, 24)
UNTRACED = rgb(224, 167, 108)


def _pictures() -> dict[str, Art]:
    return {
        "background": drawings.desk(),
        "paper-until40": drawings.sheet(drawings.NARROW_PAPER),
        "paper-until200": drawings.sheet(drawings.WIDE_PAPER),
        "progress-bar_bg": drawings.number_bar(),
        "block-large": drawings.large_block(),
        "block-small1": drawings.loose_cube(),
        "block-small10": drawings.cubes(1, 10, drawings.TENS),
        "block-small100": drawings.cubes(10, 10, drawings.HUNDREDS),
        **{f"stick-{count:02}": drawings.bundle(count) for count in range(1, 6)},
    }


def _icon() -> Art:
    blocks = row([drawings.cubes(1, 10, drawings.TENS), drawings.cubes(1, 2, drawings.ONES)], 8, 1)
    return icon(drawings.FELT, row([blocks.scaled(0.3), written("12", 150, TRACED, 17)], 10))


def _work_under_way() -> Art:
    strokes = strokes_of("12", 1150, (1280, 1365))
    return drawings.desk().holding(
        row(drawings.bundle(count) for count in (5, 5, 2)).at(1280, 500),
        drawings.sheet(drawings.NARROW_PAPER).at(1280, 1750, BOTTOM),
        half_traced(strokes, (UNTRACED, TRACED), 100, paper_cursor()),
    )


def recipe(pack: Pack) -> None:
    folder = pack.folder("NumberTraceExt")
    for name, picture in _pictures().items():
        folder[f"tracing-2_image_{name}.png"] = picture
    for number in range(1, 101):
        folder[f"Sounds/C_{number:03}.m4a"] = say(number)
    add_menu_pictures(pack, "NumberTracingExt", _icon(), _work_under_way())
