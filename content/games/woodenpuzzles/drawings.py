"""The wooden puzzles' pictures: painted letters and numbers cut from wood, the holes they leave in
a board, and the table that the board lies on."""

from content.kit import *

#: The paints of the pieces, in turn.
PAINTS = (CORAL, AMBER, INDIGO, GRASS, TEAL, PLUM, SKY)
DEPTH = 14  # how far the side of a lifted piece shows under its face
MARGIN = 26
HOLE = darker(WOOD, 0.45)


def paint(index: int) -> str:
    return PAINTS[index % len(PAINTS)]


def _letter(motif: str, size: float, colour: str) -> Art:
    return text(motif, size, colour, outline=colour)


def piece_size(motif: str, size: float) -> tuple[float, float]:
    """Every picture of a piece has its face's size, so that all of them lie centred on it."""
    shape = _letter(motif, size, INK)
    return round(shape.width + 2 * MARGIN), round(shape.height + 2 * MARGIN)


def _on_canvas(motif: str, size: float, *layers: tuple[Art, float, float]) -> Art:
    """Each layer is centred, then moved by its offset."""
    width, height = piece_size(motif, size)
    return canvas(width, height, (art.at(width / 2 + x, height / 2 + y) for art, x, y in layers))


def face(motif: str, size: float, colour: str) -> Art:
    return _on_canvas(
        motif,
        size,
        (_letter(motif, size, lighter(colour, 0.3)), 0, 0),
        (_letter(motif, size, darker(colour, 0.1)), 2, 3),
        (_letter(motif, size * 0.96, colour), 1, 1),
    )


def depth(motif: str, size: float, colour: str) -> Art:
    side = darker(colour, 0.38)
    return _on_canvas(
        motif, size, *((_letter(motif, size, side), 0, step) for step in range(2, DEPTH, 3))
    )


def shadow(motif: str, size: float) -> Art:
    """The shadow under a lifted piece, and the piece's hit mask: clear only where it is not."""
    return _on_canvas(
        motif,
        size,
        (_letter(motif, size, INK).faded(0.12), 0, 0),
        (_letter(motif, size, INK).faded(0.22), 6, DEPTH + 8),
    )


def slot(motif: str, size: float) -> Art:
    """The hole cut into the board, lit from the top left."""
    return _on_canvas(
        motif,
        size,
        (_letter(motif, size, lighter(WOOD, 0.3)), 2, 3),
        (_letter(motif, size, darker(HOLE, 0.25)), 0, 0),
        (_letter(motif, size * 0.96, HOLE), 1, 2),
    )


def table_shadow(motif: str, size: float) -> Art:
    """The soft shadow that a loose piece casts on the table."""
    return _on_canvas(motif, size, (_letter(motif, size * 0.98, INK).faded(0.3), 10, 18)).blurred(6)


def board(width: float, height: float) -> Art:
    return plank(width, height, lighter(WOOD, 0.12))


def table() -> Art:
    return scenery.boards(colour=darker(WOOD, 0.18), count=7)
