"""The word matrix: a wooden board with dark keys for the heads, cells, and blocks of five looks."""

from content.kit import *

BOARD_SIZE = (680, 560)
ROW_HEAD = (210, 156)
#: A cell's width less the gap between two column heads, so that each head stands over its column.
COLUMN_HEAD = (356, 156)
CELL = (368, 204)
BOTTOM_CELL = (368, 184)
BLOCK = (340, 150)
#: Dark, so that the light yellow and cream of the words stand out on them.
HEAD_COLOUR = "#3b4a7a"
#: Dark enough that both the yellow and the cream of a word stand at 4.5 to 1 on them.
BLOCK_COLOURS = ("#9b3a2e", "#316254", "#495193", "#744588", "#7a4e22")
#: A filled cell: a warm brown block, set apart from the dark hollow that it fills.
SLOT_COLOUR = "#8a4b2a"


#: The clear strip at the board picture's foot: the game sets its lowest cells 122 above the
#: picture's foot, and the wood ends as far below them as it does beside them. The game knows it.
BOARD_CLEAR_FOOT = 86
#: The window and the shelf are as wide, so that beside a board both hang on the wall or neither.
WINDOW_SIZE = (480, 420)
SHELF_WIDTH = 480
BOOK_COLOURS = (CORAL, TEAL, AMBER, INDIGO, PLUM, LEAF)


def background() -> Art:
    """A schoolroom wall above a wooden floor. The game hangs the window and the shelf on the wall
    beside each board that leaves room for them."""
    return scenery.room(WIDTH, HEIGHT).holding(
        rect(WIDTH, 520, vertical(darker(WOOD, 0.1), darker(WOOD, 0.25))).at(
            WIDTH / 2, HEIGHT - 260
        ),
    )


def window() -> Art:
    return scenery.window(*WINDOW_SIZE)


def shelf() -> Art:
    """A shelf of books: the books stand on the plank."""
    books = [
        rect(56, 160, colour, radius=8).at(75 + index * 66, 80)
        for index, colour in enumerate(BOOK_COLOURS)
    ]
    return canvas(SHELF_WIDTH, 210, plank(SHELF_WIDTH, 50, WOOD).at(SHELF_WIDTH / 2, 185), books)


def board() -> Art:
    width, height = BOARD_SIZE
    wood = height - BOARD_CLEAR_FOOT
    return canvas(
        width,
        height,
        rect(width, wood, vertical(lighter(WOOD, 0.15), WOOD), 60, stroke=BARK, thickness=16).at(
            width / 2, wood / 2
        ),
    )


def head(size: tuple[int, int], lit: bool = False) -> Art:
    width, height = size
    colour = lighter(HEAD_COLOUR, 0.25) if lit else HEAD_COLOUR
    key = slab(width, height, colour, radius=36)
    return (
        key.holding(rect(width, height, clear(WHITE), 36, stroke=SUN, thickness=10)) if lit else key
    )


#: The rim of a cell, and its hollow, shadowed under its upper rim: at 3:1 on the board also where
#: the checkerboard's plain cells are drawn faded, as a place to fill must be. A pale patch on the
#: wood stood at 1.4:1.
CELL_RIM = "#3a2418"
HOLLOW = vertical(darker(WOOD, 0.95), darker(WOOD, 0.85))


def cell(size: tuple[int, int], lit: bool = False) -> Art:
    width, height = size
    ground = rect(width - 8, height - 8, HOLLOW, 26, stroke=CELL_RIM, thickness=8)
    if lit:
        ground = rect(width - 8, height - 8, clear(SUN, 0.45), 26, stroke=SUN, thickness=10)
    return canvas(width, height, ground)


def block_top(colour: str) -> Art:
    width, height = BLOCK
    return (
        rect(width, height - 20, colour, 34)
        .at(width / 2, (height - 20) / 2)
        .framed(width, height, 0)
    )


def block_middle(colour: str) -> Art:
    width, height = BLOCK
    return rect(width, height - 20, darker(colour, 0.3), 34).framed(width, height, 0)


def block_shadow() -> Art:
    width, height = BLOCK
    return shadow(width, height - 20, 0.3).framed(width, height, 0)
