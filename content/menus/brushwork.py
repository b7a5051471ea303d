"""The few strokes that the menus' animals, eggs and sea life are all drawn with.

Everything here lies where its coordinates say, in a square of SIDE.
"""

from content.kit import *
from content.kit.art import define, flattened

SIDE = 200
PUPIL = "#33231c"
MOUTH = "#8c2f39"
SHADE = clear("#4a1f10", 0.15)
#: The light comes from the upper left, so a shape's lower right rim lies in shade.
LIT_OFFSET = (-3, -7)


def sheet(*layers: Layers) -> Art:
    return canvas(SIDE, SIDE, layers)


def turned(layers: Layers, degrees: float, pivot: Point) -> Art:
    return sheet(layers).rotated(degrees, (pivot[0] / SIDE, pivot[1] / SIDE))


def oval(x: float, y: float, width: float, height: float) -> str:
    """Path data for an ellipse around (x, y)."""
    half = f"a{width / 2:g} {height / 2:g} 0 1 0"
    return f"M{x - width / 2:g} {y:g}{half} {width:g} 0{half} {-width:g} 0Z"


def skin(outline: str, colour: str, *markings: Layers) -> Art:
    """A shaded shape. Its markings are cut off at its edge."""
    inner = "".join(art.svg for art in flattened(markings))
    lit = f'<path d="{outline}" transform="translate{LIT_OFFSET}"/>'
    dark, unlit = define(
        "mask",
        'maskUnits="userSpaceOnUse" x="-50" y="-50" width="300" height="300"',
        f'<path d="{outline}" fill="{WHITE}"/>{lit}',
    )
    edge, within = define("clipPath", "", f'<path d="{outline}"/>')
    shade = f'<path d="{outline}" fill="{SHADE}" mask="{unlit}"/>'
    drawn = f'{dark}{edge}{path(outline, colour).svg}<g clip-path="{within}">{inner}</g>{shade}'
    return Art(drawn, 0, 0, placed=True)


def stroke(data: str, colour: str, thickness: float = 3) -> Art:
    return path(data, None, colour, thickness)


def soft(data: str, colour: str, rounding: float = 4) -> Art:
    """A flat shape with blunt corners."""
    return path(data, colour, colour, rounding)


def spot(x: float, y: float, width: float, colour: str, height: float | None = None) -> Art:
    return path(oval(x, y, width, height or width), colour)


def spots(colour: str, size: float, *places: Point) -> list[Art]:
    return [spot(x, y, size, colour) for x, y in places]


def cheek(x: float, y: float, width: float = 14) -> Art:
    return spot(x, y, width, clear("#ff9a9e", 0.8), width * 0.68)


def eye(x: float, y: float, size: float = 13, white: bool = False) -> list[Art | None]:
    return [
        spot(x - size * 0.08, y, size * 1.5, WHITE, size * 1.65) if white else None,
        spot(x, y, size, PUPIL, size * 1.2),
        spot(x + size * 0.16, y - size * 0.24, size * 0.4, WHITE),
    ]
