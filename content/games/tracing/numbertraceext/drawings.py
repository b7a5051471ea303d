"""A school desk from above, with a sheet of paper and counting things on a felt mat."""

from content.kit import *

#: These sizes drive the game's whole layout. The paper's height is the one at which the digits,
#: in a field a quarter larger, lie in its middle.
PAPER_HEIGHT = 920
NARROW_PAPER, WIDE_PAPER = 1500, 2040
#: The bar hangs from 15 below the window's top. Its clear margin above and below puts what is
#: drawn as far down as the back arrow stands, and it is narrow enough to keep well clear of the
#: arrow at 4:3; its numbers keep their places within it.
BAR_SIZE = (1820, 150)
BAR_MARGIN = 10
BUNDLE_SIZE = (480, 480)
LARGE_BLOCK = 130
CUBE = 48
#: The game stacks cubes with this overlap.
CUBE_EDGE = 21
CUBE_GAP = 14

DESK = "#dcae76"
FELT = "#d9efe6"
#: Nearly black, for the pale and half-clear numbers on it.
BAR = "#22140a"
ONES, TENS, HUNDREDS = CORAL, INDIGO, LEAF


#: The crayons and the pencil lie in the strips of desk that a window of 4:3 shows beside the
#: wide paper, so that no paper covers them.
_BESIDE_THE_WIDE_PAPER = ((WIDTH - HEIGHT * 4 / 3) / 2 + (WIDTH - WIDE_PAPER) / 2) / 2
CRAYON_SIZE = 150
PENCIL_SIZE = 250


def desk() -> Art:
    crayons = (emoji("crayon", CRAYON_SIZE).hue_turned(turn) for turn in (0, 130, 230))
    return scenery.boards(colour=DESK).holding(
        slab(WIDTH + 200, 868, FELT, radius=0, depth=14).at(WIDTH / 2, -40, TOP),
        emoji("pencil", PENCIL_SIZE).rotated(30).at(WIDTH - _BESIDE_THE_WIDE_PAPER, 1300),
        column(crayons, -CRAYON_SIZE * 0.48).at(_BESIDE_THE_WIDE_PAPER, 1330),
    )


def sheet(width: float) -> Art:
    shade = rect(width - 16, PAPER_HEIGHT - 20, clear(INK, 0.18), 10).nudged(0, 10)
    page = rect(width - 16, PAPER_HEIGHT - 16, "#fffdf6", 10).nudged(0, -4)
    tape = rect(110, 40, clear(SKY, 0.7), 6)
    tapes = tape.rotated(-35).at(54, 52), tape.rotated(35).at(width - 54, 52)
    return canvas(width, PAPER_HEIGHT, shade, page, tapes)


def number_bar() -> Art:
    width, height = BAR_SIZE
    return canvas(width, height + 2 * BAR_MARGIN, rect(width, height, BAR, 56, BARK, 8))


def _stick(length: float, colour: str) -> Art:
    return slab(50, length, colour, pill(8, length * 0.7, lighter(colour)), radius=25, depth=10)


def bundle(count: int) -> Art:
    """Sticks side by side; the fifth lies across the four, as in a tally."""
    upright = row([_stick(420, darker(AMBER, 0.1))] * min(count, 4), 34)
    across = _stick(480, CORAL).rotated(52) if count == 5 else None
    return canvas(*BUNDLE_SIZE, upright, across)


def large_block() -> Art:
    stud = slab(62, 62, lighter(ONES, 0.25), radius=31, depth=7)
    return slab(LARGE_BLOCK, LARGE_BLOCK, ONES, stud, radius=20, depth=14)


def loose_cube() -> Art:
    """A little smaller than its place in the stack, so that nine are not taken for a bar."""
    cube = slab(CUBE - 4, CUBE - 8, lighter(ONES, 0.1), radius=9, depth=6)
    return canvas(CUBE + CUBE_GAP, CUBE + CUBE_EDGE, cube.at(CUBE_GAP, 4, TOP_LEFT))


def cubes(across: int, down: int, colour: str) -> Art:
    """One piece of that many cubes, with a gap after it."""
    width, height = across * CUBE, down * CUBE
    face = rect(CUBE, CUBE, lighter(colour, 0.15), 7, darker(colour, 0.3), 3)
    edge = rect(width, height + CUBE_EDGE, darker(colour, 0.3), 7)
    piece = edge.holding(grid([face] * (across * down), across).at(0, 0, TOP_LEFT))
    return canvas(width + CUBE_GAP, height + CUBE_EDGE, piece.at(0, 0, TOP_LEFT))
