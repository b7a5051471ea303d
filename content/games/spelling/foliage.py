"""The leaves that hang in the upper corners of both word games."""

from content.kit import *

#: The direction (clockwise from the right), length and shade of each leaf, back to front.
FAN = ((8, 600, 0.3), (80, 640, 0.3), (44, 560, 0.2), (24, 470, 0), (64, 480, 0.06))


def _leaf(length: float, colour: str) -> Art:
    """Lying on its side, with its stalk on the left."""
    rib = lighter(colour, 0.22)
    veins = (
        line([(x, 60), (x + 34, 60 + side * reach)], rib, 2.5)
        for x, reach in ((80, 24), (120, 32), (160, 30), (200, 20))
        for side in (-1, 1)
    )
    upper = path("M30 60C90 -10 220 0 300 60Z", colour)
    lower = path("M30 60C90 130 220 120 300 60Z", blend(colour, NIGHT, 0.12))
    return canvas(300, 120, upper, lower, veins, line([(0, 60), (270, 60)], rib, 4)).fit(length)


def corner_leaves(colour: str, size: float = 620) -> Art:
    """For the left corner; flip it for the right."""
    leaves = (
        _leaf(length, blend(colour, NIGHT, shade)).rotated(turn, LEFT).at(-40, -40, LEFT)
        for turn, length, shade in FAN
    )
    return canvas(620, 620, leaves).rounded(0).fit(size)
