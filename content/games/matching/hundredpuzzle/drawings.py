"""The hundred puzzle's table, its chart board and the four layers of a wooden tile."""

import re
from dataclasses import replace

from content.kit import *

CELL = 138
DEPTH = 20  # the tiles hang below their cell by this much
BOARD_SIZE = (1526, 1620)
CHART_CORNER = (82, 120)  # of the chart, from the board's lower-left corner
CHART = 10 * CELL
#: Of the frame around the chart; its upper edge then stays below the back arrow.
RIM = 36
SLOT = lighter(WOOD, 0.35)  # the wood of an empty cell, and of a fixed one
#: How dark the middle of every tile is, so that the light numbers read on every colour.
MIDDLE_SHADE = 0.55
#: As large as a tile holds, so that the numbers still read where the pieces wait smaller.
NUMBER_SIZE = 112
NUMBER_COLOUR = rgb(240, 240, 213)
#: The dark middle of a tile, where the number stands.
MIDDLE = CELL - 22
#: The widest a number may be, within that middle: a wider one is drawn narrower, not lower.
NUMBER_WIDTH = MIDDLE - 6


def background() -> Art:
    width = 3420  # covers the widest window
    return scenery.boards(width, HEIGHT, darker(WOOD, 0.1), count=9)


def board() -> Art:
    """The chart in a wooden frame, drawn within the board's picture around the chart's place, its
    rim narrow enough all round that its upper edge stays below the back arrow."""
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
    side = CHART + 2 * RIM
    frame = slab(side, side, darker(WOOD, 0.2), grain(side, side), radius=40, depth=18)
    corner = (left - RIM, top - RIM)
    return canvas(width, height, shadow(side, side * 0.96, opacity=0.3).at(corner[0] + side / 2, corner[1] + side / 2 + 16),
                  frame.at(*corner, TOP_LEFT), chart, grooves)  # fmt: skip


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
    middle = rect(MIDDLE, MIDDLE, clear(BLACK, MIDDLE_SHADE), 22)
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
        figures = _from_the_left(figures).scaled(NUMBER_WIDTH / figures.width, 1)
    return figures.padded(2)


def _from_the_left(figures: Art) -> Art:
    """The same figures set from their left edge: the SVG renderer misplaces a line set about its
    middle when it is drawn narrower, not lower, and cuts off its first figure."""
    svg = re.sub(r'<text x="[^"]*"', '<text x="0"', figures.svg)
    return replace(figures, svg=svg.replace('text-anchor="middle"', 'text-anchor="start"'))


def tile(colour: str, label: str) -> Art:
    """A whole tile, for the pictures of the menus."""
    return canvas(
        CELL, CELL + DEPTH, tile_shadow(), depth(), surface().tinted(colour), texture(),
        number(int(label)).at(CELL / 2, CELL / 2),
    )  # fmt: skip
