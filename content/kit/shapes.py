"""Plain shapes, paints and the illustrations.

A shape given by its size is centred in what holds it until it is placed with `at`. A shape given by
points (`line`, `polygon`, `curve`, `path`) lies where its points say.
"""

import math
from collections.abc import Sequence
from dataclasses import dataclass, replace

from content.kit import illustrations
from content.kit.art import BOTTOM, Art, Point, canvas, define, group
from content.kit.palette import BLACK, INK, SUN, WHITE
from content.kit.picture import ILLUSTRATION_MARK


@dataclass(frozen=True)
class Gradient:
    """A paint of evenly spaced colours; each may end in two more digits for its opacity."""

    tag: str
    attributes: str
    colours: tuple[str, ...]


Paint = str | Gradient | None


def vertical(*colours: str) -> Gradient:
    return Gradient("linearGradient", 'x2="0" y2="1"', colours)


def horizontal(*colours: str) -> Gradient:
    return Gradient("linearGradient", "", colours)


def radial(*colours: str) -> Gradient:
    """From the middle outwards."""
    return Gradient("radialGradient", "", colours)


def clear(colour: str, opacity: float = 0) -> str:
    """A see-through version of a colour."""
    return f"{colour[:7]}{round(opacity * 255):02x}"


def _element(shape: str, fill: Paint, stroke: str | None, thickness: float, dash: float = 0) -> str:
    definition = ""
    if isinstance(fill, Gradient):
        last = len(fill.colours) - 1
        stops = "".join(
            f'<stop offset="{index / last:g}" stop-color="{colour}"/>'
            for index, colour in enumerate(fill.colours)
        )
        definition, fill = define(fill.tag, fill.attributes, stops)
    pen = f'stroke="{stroke}" stroke-width="{thickness:g}" ' if stroke else ""
    pen += 'stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    pen += f' stroke-dasharray="{dash:g} {dash + thickness:g}"' if dash else ""
    return f'{definition}<{shape} fill="{fill or "none"}" {pen}/>'


def rect(
    width: float,
    height: float,
    fill: Paint,
    radius: float = 0,
    stroke: str | None = None,
    thickness: float = 6,
    dash: float = 0,
) -> Art:
    """A rectangle, whose stroke lies inside its size."""
    inset = thickness / 2 if stroke else 0
    area = f'x="{inset}" y="{inset}" width="{width - 2 * inset:g}" height="{height - 2 * inset:g}"'
    corner = max(0, min(radius, width / 2, height / 2) - inset)
    shape = f'rect {area} rx="{corner:g}"'
    return Art(_element(shape, fill, stroke, thickness, dash), width, height)


def pill(width: float, height: float, fill: Paint, **pen) -> Art:
    return rect(width, height, fill, min(width, height) / 2, **pen)


def circle(diameter: float, fill: Paint, **pen) -> Art:
    return pill(diameter, diameter, fill, **pen)


def ellipse(
    width: float, height: float, fill: Paint, stroke: str | None = None, thickness: float = 6
) -> Art:
    inset, x, y = thickness / 2 if stroke else 0, width / 2, height / 2
    shape = f'ellipse cx="{x:g}" cy="{y:g}" rx="{x - inset:g}" ry="{y - inset:g}"'
    return Art(_element(shape, fill, stroke, thickness), width, height)


def path(
    data: str, fill: Paint = None, stroke: str | None = None, thickness: float = 6, dash: float = 0
) -> Art:
    """An SVG path. It has no box of its own: draw it on a canvas."""
    return Art(_element(f'path d="{data}"', fill, stroke, thickness, dash), 0, 0, placed=True)


def svg(width: float, height: float, elements: str) -> Art:
    """Hand-written SVG elements."""
    return Art(elements, width, height)


def _around(points: Sequence[Point], art: Art, margin: float) -> Art:
    xs, ys = zip(*points)
    box = {"left": min(xs), "top": min(ys), "width": max(xs) - min(xs), "height": max(ys) - min(ys)}
    return replace(art, **box).padded(margin)


def _joined(points: Sequence[Point]) -> str:
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points)


def line(points: Sequence[Point], colour: str = INK, thickness: float = 6, dash: float = 0) -> Art:
    return _around(points, path(_joined(points), None, colour, thickness, dash), thickness / 2)


def polygon(points: Sequence[Point], fill: Paint, rounding: float = 0) -> Art:
    """`rounding` grows a polygon of one colour by that much, which rounds its corners."""
    shape = path(_joined(points) + "Z", fill, fill if rounding else None, 2 * rounding)
    return _around(points, shape, rounding)


def smooth(points: Sequence[Point], closed: bool = False) -> str:
    """Path data for a smooth curve through the points."""
    first, last = points[0], points[-1]
    guides = [last, *points, *points[:2]] if closed else [first, *points, last]
    data = f"M{first[0]:g} {first[1]:g}"
    for before, start, end, after in zip(guides, guides[1:], guides[2:], guides[3:]):
        leaving = (start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1))
        arriving = (end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1))
        data += "C" + " ".join(f"{number:g}" for number in (*leaving, *arriving, *end))
    return data + ("Z" if closed else "")


def curve(points: Sequence[Point], colour: str = INK, thickness: float = 6, dash: float = 0) -> Art:
    return _around(points, path(smooth(points), None, colour, thickness, dash), thickness / 2)


def blob(points: Sequence[Point], fill: Paint, **pen) -> Art:
    """A closed, smooth shape through the points."""
    return _around(points, path(smooth(points, closed=True), fill, **pen), 0)


def ring_points(count: int, radius: float, centre: Point = (0, 0), turn: float = 0) -> list[Point]:
    """Points spread around a circle, clockwise from the top."""
    angles = (math.radians(turn + 360 * index / count) for index in range(count))
    return [(centre[0] + radius * math.sin(a), centre[1] - radius * math.cos(a)) for a in angles]


def star(size: float, fill: str = SUN, points: int = 5, waist: float = 0.52) -> Art:
    rounding, centre = size * 0.05, (size / 2, size / 2)
    reach = size / 2 - rounding
    tips = ring_points(points, reach, centre)
    notches = ring_points(points, reach * waist, centre, 180 / points)
    outline = [point for pair in zip(tips, notches) for point in pair]
    return canvas(size, size, polygon(outline, fill, rounding))


def regular_polygon(size: float, sides: int, fill: str) -> Art:
    """Standing on one of its sides."""
    rounding, turn = size * 0.03, 0 if sides % 2 else 180 / sides
    corners = ring_points(sides, size / 2 - rounding, (size / 2, size / 2), turn)
    return canvas(size, size, polygon(corners, fill, rounding))


def sparkle(size: float, fill: Paint = WHITE) -> Art:
    """A four-pointed twinkle."""
    points = "M50 0Q55 45 100 50Q55 55 50 100Q45 55 0 50Q45 45 50 0Z"
    return canvas(100, 100, path(points, fill)).fit(size)


def glow(width: float, colour: str = WHITE, height: float | None = None) -> Art:
    """A soft light that fades to nothing at its edge."""
    falling = (clear(colour, opacity) for opacity in (1, 0.9, 0.6, 0.25, 0.06, 0))
    return ellipse(width, height or width, radial(*falling))


def rays(size: float, colour: str = SUN, count: int = 12) -> Art:
    """A sunburst that fades towards its edge."""
    centre = (size / 2, size / 2)
    rim = ring_points(2 * count, size / 2, centre)
    beams = "".join(_joined((centre, *rim[index : index + 2])) for index in range(0, len(rim), 2))
    reach = f'gradientUnits="userSpaceOnUse" cx="{size / 2}" cy="{size / 2}" r="{size / 2}"'
    fading = replace(radial(colour, clear(colour, 0.7), clear(colour)), attributes=reach)
    return canvas(size, size, path(beams, fading))


def shadow(width: float, height: float | None = None, opacity: float = 0.22) -> Art:
    """The soft patch under something that stands."""
    fading = (clear(BLACK, opacity * share) for share in (1, 1, 1, 0.85, 0))
    return ellipse(width, height or width * 0.2, radial(*fading))


def emoji(name: str, size: float = illustrations.SIDE) -> Art:
    """An illustration in a square; `build.py --find WORD` lists their names."""
    if not illustrations.exists(name):
        alike = [found for word in name.split("-") for found in illustrations.search(word)[:8]]
        raise LookupError(f"no illustration is called {name!r}; there are {alike}")
    return Art(ILLUSTRATION_MARK.format(name), illustrations.SIDE, illustrations.SIDE).fit(size)


def standing(art: Art, x: float, ground: float) -> Art:
    """A drawing with its feet on the ground at (x, ground), and its shadow."""
    figure = art.trimmed().at(x, ground, BOTTOM)
    patch = shadow(figure.width * 1.1, min(figure.width, figure.height * 1.5) * 0.2)
    return group(patch.at(x, ground - patch.height * 0.1), figure)
