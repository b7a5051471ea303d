"""The shape matching game's pictures: flat shapes and solids in two colours, the things that have
those shapes, the numbers of the count cards, the card itself and the table it is played on."""

import random
from collections.abc import Callable

from content.kit import *

CARD_BACKGROUND = (460, 475)  # drawn at 1.2 by the game, wide enough for the longer names
#: Even the small ones stand out on their card, and each size is plainly not the next.
SIZES = {"large": 330, "medium": 270, "small": 215}
PICTURE = 340  # solids, which the game scales itself, down to half
OBJECT = 320
NUMBER_SIZE = 170
NUMBER_COLOUR = rgb(105, 65, 27)  # the colour of the cards' words
#: The two colours of each shape, and the one of the mixed set.
COLOURS = {"1": CORAL, "2": TEAL}
MIXED = AMBER
TABLE_SIZE = (3420, 1800)  # wide enough for the widest window, unscaled
#: The game's own table colour, under the cloth's pattern.
CLOTH = rgb(140, 189, 51)


def _outlined(shape: Art, colour: str) -> Art:
    """A flat shape in its colour, with a darker rim and a soft shadow."""
    return shape.outlined(6, darker(colour, 0.3)).shadowed(6, 0.2)


def _points(size: float, corners: list[tuple[float, float]]) -> list[tuple[float, float]]:
    return [(x * size, y * size) for x, y in corners]


def _polygon(size: float, corners: list[tuple[float, float]], colour: str) -> Art:
    return canvas(size, size, polygon(_points(size, corners), colour, size * 0.02))


FLAT: dict[str, Callable[[float, str], Art]] = {
    "circle": lambda size, colour: circle(size * 0.92, colour),
    "oval": lambda size, colour: ellipse(size * 0.95, size * 0.62, colour),
    "triangle": lambda size, colour: regular_polygon(size, 3, colour),
    "right_triangle": lambda size, colour: _polygon(
        size, [(0.08, 0.12), (0.08, 0.88), (0.92, 0.88)], colour
    ),
    "square": lambda size, colour: rect(size * 0.78, size * 0.78, colour, size * 0.03),
    "rhombus": lambda size, colour: _polygon(
        size, [(0.5, 0.02), (0.86, 0.5), (0.5, 0.98), (0.14, 0.5)], colour
    ),
    "rectangle": lambda size, colour: rect(size * 0.95, size * 0.55, colour, size * 0.03),
    "parallelogram": lambda size, colour: _polygon(
        size, [(0.28, 0.25), (0.98, 0.25), (0.72, 0.75), (0.02, 0.75)], colour
    ),
    "pentagon": lambda size, colour: regular_polygon(size, 5, colour),
    "hexagon": lambda size, colour: regular_polygon(size, 6, colour),
    "octagon": lambda size, colour: regular_polygon(size, 8, colour),
    "star": lambda size, colour: star(size, colour),
    "heart": lambda size, colour: canvas(
        size,
        size,
        path(
            "M {m} {b} C {l} {c} {l} {t} {m} {u} C {r} {t} {r} {c} {m} {b} Z".format(
                m=size / 2, b=size * 0.9, l=-size * 0.08, r=size * 1.08, c=size * 0.45,
                t=size * 0.02, u=size * 0.28,
            ),
            colour,
        ),
    ),  # fmt: skip
}


def flat_shape(name: str, size: float, colour: str) -> Art:
    return _outlined(FLAT[name](size, colour), colour).padded(12)


def _cube(size: float, colour: str) -> Art:
    s, d = size * 0.62, size * 0.25
    top = [(d, 0), (d + s, 0), (s, d), (0, d)]
    front = [(0, d), (s, d), (s, d + s), (0, d + s)]
    side = [(s, d), (d + s, 0), (d + s, s), (s, d + s)]
    return canvas(
        size, size,
        polygon(top, lighter(colour, 0.3)).at(0, 0, TOP_LEFT),
        polygon(front, colour).at(0, d, TOP_LEFT),
        polygon(side, darker(colour, 0.25)).at(s, 0, TOP_LEFT),
    ).nudged(size * 0.06, size * 0.06)  # fmt: skip


def _sphere(size: float, colour: str) -> Art:
    return canvas(
        size, size, circle(size * 0.9, radial(lighter(colour, 0.45), colour, darker(colour, 0.3)))
    )


def _cylinder(size: float, colour: str) -> Art:
    width, height, rim = size * 0.62, size * 0.8, size * 0.2
    body = rect(
        width,
        height - rim,
        horizontal(darker(colour, 0.2), lighter(colour, 0.2), darker(colour, 0.3)),
    )
    return canvas(
        size, size,
        ellipse(width, rim, darker(colour, 0.3)).at(size / 2, size / 2 + (height - rim) / 2),
        body.at(size / 2, size / 2),
        ellipse(width, rim, lighter(colour, 0.35)).at(size / 2, size / 2 - (height - rim) / 2),
    )  # fmt: skip


def _cone(size: float, colour: str) -> Art:
    width, rim = size * 0.7, size * 0.2
    left, right, tip, base = (size - width) / 2, (size + width) / 2, size * 0.05, size * 0.82
    return canvas(
        size, size,
        ellipse(width, rim, darker(colour, 0.3)).at(size / 2, base),
        polygon([(size / 2, tip), (right, base), (left, base)],
                horizontal(darker(colour, 0.2), lighter(colour, 0.25), darker(colour, 0.3))).at(left, tip, TOP_LEFT),
    )  # fmt: skip


def _square_pyramid(size: float, colour: str) -> Art:
    apex, base, left, middle, right = (
        (size * 0.5, size * 0.06),
        size * 0.82,
        size * 0.06,
        size * 0.58,
        size * 0.94,
    )
    return canvas(
        size, size,
        polygon([apex, (left, base), (middle, base + size * 0.1)], colour).at(left, apex[1], TOP_LEFT),
        polygon([apex, (middle, base + size * 0.1), (right, base)], darker(colour, 0.25)).at(size * 0.5, apex[1], TOP_LEFT),
    )  # fmt: skip


def _triangular_prism(size: float, colour: str) -> Art:
    front = [(size * 0.05, size * 0.85), (size * 0.3, size * 0.4), (size * 0.55, size * 0.85)]
    side = [
        (size * 0.3, size * 0.4),
        (size * 0.7, size * 0.15),
        (size * 0.95, size * 0.6),
        (size * 0.55, size * 0.85),
    ]
    return canvas(
        size, size,
        polygon(side, darker(colour, 0.2)).at(size * 0.3, size * 0.15, TOP_LEFT),
        polygon(front, lighter(colour, 0.15)).at(size * 0.05, size * 0.4, TOP_LEFT),
    )  # fmt: skip


SOLIDS: dict[str, Callable[[float, str], Art]] = {
    "cube": _cube,
    "sphere": _sphere,
    "cylinder": _cylinder,
    "cone": _cone,
    "square_pyramid": _square_pyramid,
    "triangular_prism": _triangular_prism,
}


def solid(name: str, size: float, colour: str) -> Art:
    return SOLIDS[name](size, colour).shadowed(6, 0.2).padded(12)


def _nut(size: float) -> Art:
    """A hexagonal nut, seen from above."""
    return regular_polygon(size, 6, STONE).holding(circle(size * 0.4, lighter(STONE, 0.5)))


def _traffic_cone(size: float) -> Art:
    body = polygon(
        [(size * 0.5, size * 0.05), (size * 0.78, size * 0.85), (size * 0.22, size * 0.85)], CORAL
    )
    stripe = rect(size * 0.36, size * 0.09, WHITE).at(size / 2, size * 0.55)
    base = rect(size * 0.8, size * 0.1, darker(CORAL, 0.2), size * 0.03).at(size / 2, size * 0.88)
    return canvas(size, size, body.at(size * 0.22, size * 0.05, TOP_LEFT), stripe, base)  # fmt: skip


def _pyramid_of_stone(size: float) -> Art:
    """A great pyramid in the desert."""
    sand = ellipse(size * 0.95, size * 0.18, lighter(SAND, 0.2)).at(size / 2, size * 0.85)
    lit = polygon(
        [(size * 0.5, size * 0.1), (size * 0.12, size * 0.8), (size * 0.6, size * 0.86)], SAND
    )
    dark = polygon(
        [(size * 0.5, size * 0.1), (size * 0.6, size * 0.86), (size * 0.9, size * 0.78)],
        darker(SAND, 0.25),
    )
    return canvas(size, size, sand, lit.at(size * 0.12, size * 0.1, TOP_LEFT), dark.at(size * 0.5, size * 0.1, TOP_LEFT))  # fmt: skip


#: A thing that truly has each shape.
OBJECTS: dict[str, Callable[[float], Art]] = {
    "circle": lambda size: emoji("coin", size),
    "oval": lambda size: emoji("egg", size),
    "triangle": lambda size: emoji("pizza", size),
    "right_triangle": lambda size: emoji("triangular-ruler", size),
    "square": lambda size: emoji("window", size),
    "rhombus": lambda size: emoji("kite", size),
    "rectangle": lambda size: emoji("door", size),
    "pentagon": lambda size: emoji("house", size),
    "hexagon": _nut,
    "octagon": lambda size: emoji("stop-sign", size),
    "star": lambda size: emoji("glowing-star", size),
    "heart": lambda size: emoji("heart-with-ribbon", size),
    "cube": lambda size: emoji("game-die", size),
    "sphere": lambda size: emoji("basketball", size),
    "cylinder": lambda size: emoji("canned-food", size),
    "cone": _traffic_cone,
    "square_pyramid": _pyramid_of_stone,
    "triangular_prism": lambda size: emoji("tent", size),
}


def thing(name: str) -> Art:
    return OBJECTS[name](OBJECT)


def number(count: int) -> Art:
    return text(str(count), NUMBER_SIZE, NUMBER_COLOUR)


def card_background() -> Art:
    width, height = CARD_BACKGROUND
    return card(width, height, SUN, paper=CREAM)


def _pressed_shapes(width: float, height: float) -> list[Art]:
    """Faint shapes worked into the cloth, quiet behind the cards."""
    dice = random.Random(7)
    ink = clear(WHITE, 0.09)
    kinds = [
        lambda size: circle(size, ink),
        lambda size: regular_polygon(size, 3, ink),
        lambda size: rect(size * 0.8, size * 0.8, ink, size * 0.08),
        lambda size: star(size, ink),
        lambda size: regular_polygon(size, 6, ink),
    ]
    shapes, step = [], 300
    for row, top in enumerate(range(120, int(height) - 60, step)):
        for column, left in enumerate(range(60 + (row % 2) * step // 2, int(width), step)):
            draw = kinds[(row * 3 + column) % len(kinds)]
            size = dice.uniform(90, 140)
            shapes.append(draw(size).rotated(dice.uniform(-25, 25)).at(left, top))
    return shapes


def table() -> Art:
    """A games table: a green cloth with faint shapes pressed into it, on dark wood."""
    width, height = TABLE_SIZE
    cloth = rect(width - 240, height - 90, vertical(lighter(CLOTH, 0.08), darker(CLOTH, 0.06)), 50)
    stitches = rect(width - 300, height - 150, clear(WHITE), 34, stroke=lighter(CLOTH, 0.45),
                    thickness=6, dash=24)  # fmt: skip
    return scenery.boards(width, height, darker(WOOD, 0.15), count=8).holding(
        shadow(width - 220, height - 60, opacity=0.22).at(width / 2, height / 2 + 14),
        cloth.holding(_pressed_shapes(width - 240, height - 90), stitches),
    )
