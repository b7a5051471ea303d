"""The hundred puzzle's table, its chart board and the four layers of a wooden tile."""

from content.kit import *

CELL = 138
DEPTH = 20  # the tiles hang below their cell by this much
BOARD_SIZE = (1526, 1620)
CHART_CORNER = (82, 120)  # of the chart, from the board's lower-left corner
CHART = 10 * CELL
SLOT = lighter(WOOD, 0.35)  # the wood of an empty cell, and of a fixed one
#: How dark the middle of every tile is, so that the light numbers read on every colour.
MIDDLE_SHADE = 0.55
NUMBER_SIZE = 75
NUMBER_COLOUR = rgb(240, 240, 213)
#: The widest a number may be: within the dark middle of its tile, so that "100" keeps a margin.
NUMBER_WIDTH = CELL - 48


def background() -> Art:
    width = 3420  # covers the widest window
    return scenery.boards(width, HEIGHT, darker(WOOD, 0.1), count=9)


def board() -> Art:
    width, height = BOARD_SIZE
    left, bottom = CHART_CORNER
    top = height - bottom - CHART
    grooves = [
        rect(CELL - 8, CELL - 8, SLOT, 14).at(
            left + CELL * column + 4, top + CELL * row + 4, TOP_LEFT
        )
        for row in range(10)
        for column in range(10)
    ]
    chart = rect(CHART + 16, CHART + 16, darker(WOOD, 0.35), 20).at(left - 8, top - 8, TOP_LEFT)
    frame = slab(width, height, darker(WOOD, 0.2), grain(width, height), radius=50, depth=18)
    return canvas(width, height, shadow(width, height * 0.96, opacity=0.3).at(width / 2, height / 2 + 16),
                  frame.at(0, 0, TOP_LEFT), chart, grooves)  # fmt: skip


def _face(fill: str) -> Art:
    return rect(CELL - 4, CELL - 4, fill, 18).at(2, 2, TOP_LEFT)


def surface() -> Art:
    """White, for the colour that the game gives it."""
    return canvas(CELL, CELL + DEPTH, _face(WHITE))


def texture() -> Art:
    """A soft bevel, and a darker middle where the number stands."""
    bevel = rect(
        CELL - 4, CELL - 4, vertical(clear(WHITE, 0.35), clear(WHITE, 0), clear(BLACK, 0.15)), 18
    )
    middle = rect(CELL - 34, CELL - 34, clear(BLACK, MIDDLE_SHADE), 24)
    return canvas(CELL, CELL + DEPTH, bevel.at(2, 2, TOP_LEFT), middle.at(CELL / 2, CELL / 2))  # fmt: skip


def depth() -> Art:
    return canvas(
        CELL,
        CELL + DEPTH,
        rect(CELL - 4, CELL - 4, darker(WOOD, 0.45), 18).at(2, DEPTH + 2, TOP_LEFT),
    )


def tile_shadow() -> Art:
    patch = rect(CELL - 10, CELL - 10, clear(BLACK, 0.35), 20).blurred(6)
    return canvas(CELL, CELL + DEPTH, patch.at(5, DEPTH, TOP_LEFT))


def number(value: int) -> Art:
    """A number of the chart, in the light paint that reads on every tile."""
    figures = text(str(value), NUMBER_SIZE, NUMBER_COLOUR)
    if figures.width > NUMBER_WIDTH:
        figures = figures.scaled(NUMBER_WIDTH / figures.width)
    return figures.padded(2)


def tile(colour: str, label: str) -> Art:
    """A whole tile, for the pictures of the menus."""
    return canvas(
        CELL, CELL + DEPTH, tile_shadow(), depth(), surface().tinted(colour), texture(),
        number(int(label)).at(CELL / 2, CELL / 2),
    )  # fmt: skip
