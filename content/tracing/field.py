"""The trace field's cursors, default background and pencil sound."""

from content.kit import *

#: At its largest scale, 2.1, the default cursor just fills the margin that the field keeps for it.
CURSOR_SIZE = 118
PAPER_CURSOR_SIZE = 150
#: Number tracing's field, in whose middle the board lies. The field is the game's right half, so
#: the board keeps 30 from its sides, which a window of 4:3 leaves as the only room to its edge;
#: the widest number, "20", whose strokes reach 1220 across the field, keeps as much from the
#: board's edges.
FIELD_SIZE = (1280, 1800)
BOARD_SIZE = (1220, 1460)
#: A pale wood, on which the browns of the strokes to trace stand at 3:1 and more: the current
#: stroke's lighter brown stood at 2.5:1 on a deeper one.
BOARD_COLOUR = lighter("#dfa867", 0.4)
#: The cursor marks where the stroke to trace starts, so it stands at 3:1 against what lies under
#: it: its deep coral disc on the paper, the sand and the light strokes, its white rim on a dark
#: board or a traced stroke. On the cards' grey-brown strokes the disc is a deep teal.
CURSOR_COLOUR = darker(CORAL, 0.6)
PAPER_CURSOR_COLOUR = blend(TEAL, BLACK, 0.65)


def cursor(size: float, colour: str = CURSOR_COLOUR) -> Art:
    """An arrow to the right on a disc. It is turned along the stroke, so it has no lower edge."""
    disc = circle(size * 0.94, colour, stroke=WHITE, thickness=size * 0.06)
    return circle(size, clear(INK, 0.2)).holding(disc, symbol("right", size * 0.52))


def paper_cursor() -> Art:
    return cursor(PAPER_CURSOR_SIZE, PAPER_CURSOR_COLOUR)


def _board_placement() -> dict[str, str]:
    width, height = BOARD_SIZE
    beside, below = (FIELD_SIZE[0] - width) // 2, (FIELD_SIZE[1] - height) // 2
    lengths = {
        "width": width,
        "height": height,
        "margin-top": below,
        "margin-right": beside,
        "margin-bottom": below,
    }
    return {key: f"{length}px" for key, length in lengths.items()}


def recipe(pack: Pack) -> None:
    field = pack.folder("Common/Controls/TraceField")
    field["TraceField_Cursor2.png"] = cursor(CURSOR_SIZE)
    field["TraceField_Background.png"] = plank(*BOARD_SIZE, BOARD_COLOUR)
    field["TraceField_Background.json"] = json_text(_board_placement())
    field["Sounds/SFX_PENCILLOOP.m4a"] = effect("pencil")
    pack["ComprehensionTest/CompTrace/comprehension_tracing_icon.png"] = paper_cursor()
