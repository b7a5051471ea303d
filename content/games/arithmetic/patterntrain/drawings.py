"""The pattern train's setting: a toy train of wooden cars on a track by a meadow, carrying
blocks with shapes, letters and digits."""

from content.kit import *

RAIL_FROM_TOP = 1800 - 645  # the cars stand on the rail 645 above the bottom
BLOCK = 264
LOCOMOTIVE = (560, 480)
BASE_HEIGHT = 340
BASES = {2: 500, 3: 747}
SPOT = (232, 236)
FIGURE = 220  # a large figure, drawn on the plain block at 1, 0.7 and 0.4 of its size
LOCO_COLOUR, CAR_COLOUR = CORAL, WOOD

#: Six figures, each its own shape and colour, deep enough to stand at 3:1 on the cream block: a
#: child tells them apart. The star is old gold, as no yellow stands out on cream.
FIGURES = [
    lambda size: circle(size, CORAL),
    lambda size: rect(size * 0.9, size * 0.9, INDIGO, size * 0.08),
    lambda size: regular_polygon(size, 3, darker(LEAF, 0.2)),
    lambda size: star(size, "#a67c00"),
    lambda size: regular_polygon(size, 6, PLUM),
    lambda size: rect(size * 0.7, size * 0.7, darker(TEAL, 0.25), size * 0.06).rotated(45),
]
#: The two styles of the letters and digits: the block and the ink.
STYLES = [(SUN, INK), (INDIGO, WHITE)]


def background() -> Art:
    field = scenery.meadow(2560, 1800, 0.5)
    bed = rect(2560, 60, "#b59a7a").at(1280, RAIL_FROM_TOP + 10)
    rails = [rect(2560, 10, "#6f7780").at(1280, RAIL_FROM_TOP + y) for y in (-2, 24)]
    sleepers = [rect(22, 56, BARK, 4).at(x, RAIL_FROM_TOP + 12) for x in range(16, 2560, 80)]
    return field.holding(bed, sleepers, rails).rounded(0)


def _wheels(width: float, count: int) -> list[Art]:
    wheel = circle(76, INK).holding(circle(32, "#c9a46a"))
    step = (width - 60) / count
    return [wheel.at(30 + step * (index + 0.5), BASE_HEIGHT - 40) for index in range(count)]


def locomotive() -> Art:
    width, height = LOCOMOTIVE
    cab = rect(220, 330, darker(LOCO_COLOUR, 0.15), 26).at(width - 20, height - 60, BOTTOM_RIGHT)
    roof = rect(260, 40, darker(LOCO_COLOUR, 0.35), 14).at(width, height - 390, BOTTOM_RIGHT)
    window = rect(120, 110, "#d8f0fb", 16).at(width - 130, height - 300)
    boiler = rect(320, 190, LOCO_COLOUR, 40).at(30, height - 60, BOTTOM_LEFT)
    chimney = rect(70, 120, INK, 10).at(110, height - 250, BOTTOM)
    lamp = circle(44, SUN).at(40, height - 180)
    wheel = circle(96, INK).holding(circle(40, "#c9a46a"))
    wheels = [wheel.at(x, height - 48) for x in (110, 260, 440)]
    return canvas(width, height, chimney, boiler, cab, roof, window, lamp, wheels)


def base(slots: int) -> Art:
    width = BASES[slots]
    deck = rect(width, 70, CAR_COLOUR, 14, darker(CAR_COLOUR, 0.3), 6)
    return canvas(
        width, BASE_HEIGHT, deck.at(width / 2, BASE_HEIGHT - 80, BOTTOM), _wheels(width, slots)
    )


def connector() -> Art:
    return rect(70, 26, "#5b5f66", 10)


def empty_spot() -> Art:
    """The place of the box to find: a dark hollow, at 3:1 on the sky and the hills behind it,
    with a pale dashed rim that stands out on the hollow as a place to fill."""
    return rect(*SPOT, darker(CAR_COLOUR, 0.6), 30, CREAM, 8, dash=26)


def _block(colour: str, *face: Layers) -> Art:
    return slab(BLOCK, BLOCK, colour, face, radius=36)


def figure_block(index: int) -> Art:
    return _block(CREAM, FIGURES[index](150))


def plain_block() -> Art:
    return _block(CREAM)


def large_figure(index: int) -> Art:
    return canvas(FIGURE, FIGURE, FIGURES[index](FIGURE))


def sign_block(sign: str, style: int) -> Art:
    colour, ink = STYLES[style]
    return _block(colour, text(sign, 190, ink))
