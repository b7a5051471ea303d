"""The signs on buttons, drawn with one round pen."""

from content.kit.art import Art, canvas
from content.kit.palette import WHITE
from content.kit.shapes import path

SIDE = 100
PEN = 15

#: Each sign's strokes, and the outline that is filled, in a square of SIDE.
SYMBOLS = {
    "left": ("M88 50H14M45 17L12 50L45 83", ""),
    "right": ("M12 50H86M55 17L88 50L55 83", ""),
    "up": ("M50 88V14M17 45L50 12L83 45", ""),
    "down": ("M50 12V86M17 55L50 88L83 55", ""),
    "previous": ("M64 14L28 50L64 86", ""),
    "next": ("M36 14L72 50L36 86", ""),
    "tick": ("M13 54L39 79L87 23", ""),
    "cross": ("M20 20L80 80M80 20L20 80", ""),
    "plus": ("M50 14V86M14 50H86", ""),
    "minus": ("M14 50H86", ""),
    "equals": ("M16 33H84M16 67H84", ""),
    "question": ("M28 30C30 3 74 3 73 31C72 47 50 47 50 63M50 89V90", ""),
    "play": ("", "M30 17L85 50L30 83Z"),
    "pause": ("", "M27 19H35V81H27ZM65 19H73V81H65Z"),
    "stop": ("", "M24 24H76V76H24Z"),
    "skip": ("M82 20V80", "M18 22L60 50L18 78Z"),
    "again": ("M82 62A34 34 0 1 1 73 27", "M84 19V38H65Z"),
    "home": ("M10 50L50 14L90 50", "M25 50L50 27L75 50V84H25Z"),
    "lock": ("M33 48V30A17 17 0 0 1 67 30V48", "M24 52H76V86H24Z"),
    "speaker": ("", "M12 42H25L44 24V76L25 58H12Z"),
}
SOUND_WAVES = "M64 37Q73 50 64 63M78 23Q99 50 78 77"


def symbol(name: str, size: float, colour: str = WHITE) -> Art:
    """One of SYMBOLS in a square."""
    strokes, solid = SYMBOLS[name]
    return canvas(
        SIDE,
        SIDE,
        path(strokes, None, colour, PEN),
        path(solid, colour, colour, PEN),
        path(SOUND_WAVES, None, colour, PEN * 0.6) if name == "speaker" else None,
    ).fit(size)
