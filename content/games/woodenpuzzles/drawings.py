"""The wooden puzzles' pictures: painted letters and numbers cut from wood, the holes they leave in
a board, and the table that the board lies on."""

from content.kit import *

#: A pale birch, on which the deep paints of the pieces stand out.
TABLE = "#f3e2c0"
#: The paints of the pieces, in turn: deep, so that a piece stands at 3:1 against the table, also
#: where its own soft shadow darkens the table under it. A child tells the pieces apart by shape.
PAINTS = ("#b71c1c", "#a8430a", "#3949ab", "#2a6e1f", "#00695c", "#6a2c91", "#ad1457")
TABLE_SHADOW = 0.18  # the opacity of a loose piece's shadow on the table
DEPTH = 14  # how far the side of a lifted piece shows under its face
MARGIN = 26
HOLE = darker(WOOD, 0.62)  # against the board at 3:1, a shape to tell apart
DIGIT_GAP = 0.04  # between the signs of a number, in letter sizes
RIM = 0.06  # the rounded rim round each sign, in letter sizes


def paint(index: int) -> str:
    return PAINTS[index % len(PAINTS)]


def cut_shape(motif: str, size: float, colour: str) -> Art:
    """The shape of a motif as it is sawn out: bold, with rounded edges thin enough to keep the
    holes of 0, 6, 8 and 9 open. The signs of a number are cut one by one and set side by side."""
    signs = (text(sign, size, colour).outlined(size * RIM, colour) for sign in motif)
    return row(signs, size * DIGIT_GAP)


def piece_size(motif: str, size: float) -> tuple[float, float]:
    """Every picture of a piece has its face's size, so that all of them lie centred on it."""
    shape = cut_shape(motif, size, INK)
    return round(shape.width + 2 * MARGIN), round(shape.height + 2 * MARGIN)


def _on_canvas(motif: str, size: float, *layers: tuple[Art, float, float]) -> Art:
    """Each layer is centred, then moved by its offset."""
    width, height = piece_size(motif, size)
    return canvas(width, height, (art.at(width / 2 + x, height / 2 + y) for art, x, y in layers))


def _rim(motif: str, size: float, colour: str, across: float, down: float) -> Art:
    """The edge of a letter on the side away from (across, down), in letter sizes, kept inside its
    outline, so that every layer of a piece or a hole ends where the letter ends."""
    shape = cut_shape(motif, size, colour)
    centre = shape.width / 2 + across * size, shape.height / 2 + down * size
    cut = cut_shape(motif, size, INK).at(*centre)
    return shape.without(cut)


def _solid(motif: str, size: float, colour: str) -> Art:
    """The whole piece seen from above the table: its face and the side under it, as one shape."""
    return group(cut_shape(motif, size, colour).moved(0, step) for step in range(0, DEPTH + 1, 2))


def face(motif: str, size: float, colour: str) -> Art:
    """The painted top of a piece, lit from the top left: one shape with a bright and a dark edge."""
    return _on_canvas(
        motif,
        size,
        (cut_shape(motif, size, colour), 0, 0),
        (_rim(motif, size, darker(colour, 0.18), -0.016, -0.021), 0, 0),
        (_rim(motif, size, lighter(colour, 0.35), 0.016, 0.021), 0, 0),
    )


def depth(motif: str, size: float, colour: str) -> Art:
    """The cut side of a piece, showing under its face."""
    side = darker(colour, 0.38)
    return _on_canvas(
        motif, size, *((cut_shape(motif, size, side), 0, step) for step in range(1, DEPTH + 1))
    )


def shadow(motif: str, size: float) -> Art:
    """The dark just under a lifted piece, and its hit mask: clear only where the piece is not.
    It is dark enough that a piece let go over another's hole is seen to lie on the board."""
    solid = _solid(motif, size, INK)
    return _on_canvas(
        motif,
        size,
        (solid.blurred(6).faded(0.4), 8, DEPTH / 2 + 10),
        (solid.faded(0.2), 0, DEPTH / 2),
    )


def slot(motif: str, size: float) -> Art:
    """The hole cut into the board, its upper left wall in shade and its lower right one lit."""
    return _on_canvas(
        motif,
        size,
        (cut_shape(motif, size, HOLE), 0, 0),
        (_rim(motif, size, darker(HOLE, 0.35), 0.032, 0.037), 0, 0),
        (_rim(motif, size, lighter(WOOD, 0.25), -0.011, -0.016), 0, 0),
    )


def table_shadow(motif: str, size: float) -> Art:
    """The soft shadow that a loose piece casts on the table, falling the same way as the one under
    it; it may reach past the face, since it is drawn centred on the piece at its own size."""
    width, height = piece_size(motif, size)
    shade = _solid(motif, size, INK).faded(TABLE_SHADOW).blurred(10)
    return canvas(width + 40, height + 40, shade.at(width / 2 + 28, height / 2 + 32))


def board(width: float, height: float) -> Art:
    return plank(width, height, lighter(WOOD, 0.12))


def table() -> Art:
    return scenery.boards(colour=TABLE, count=7)
