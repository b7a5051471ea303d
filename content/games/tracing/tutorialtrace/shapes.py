"""The paths of the nineteen tutorial problems, each in the box of its own pictures.

A stroke is a box, placed by its lower-left corner on the field, and the guide points of its path
in the box, y up. The pictures and the knot file are both drawn from the one smooth path through
those points, so the cover that is scratched lies exactly where the finger must go.
"""

import math
from collections.abc import Sequence
from dataclasses import dataclass

Point = tuple[float, float]


class Sides(tuple):
    """Guide points joined by straight sides: a curve through them would bulge at the corners."""


FIELD = (2560, 1800)
MARGIN = 110  # room around the path for the band
STEP = 45  # between two knots, along the path


@dataclass(frozen=True)
class Stroke:
    corner: Point  # lower left, on the field, y up
    size: tuple[float, float]
    guide: tuple[Point, ...]  # in the box, y up
    top: str
    bottom: str

    @property
    def closed(self) -> bool:
        """A curve that ends where it began, as a ring: it runs on smoothly through that point,
        where two loose ends would meet in a kink."""
        return not isinstance(self.guide, Sides) and math.dist(self.guide[0], self.guide[-1]) < 1

    def path(self) -> list[Point]:
        """Evenly spaced points of the smooth curve, or of the straight sides, in the box."""
        if isinstance(self.guide, Sides):
            return along_sides(self.guide, STEP)
        return resampled(smoothed(self.guide, self.closed), STEP)


def _catmull(p0: Point, p1: Point, p2: Point, p3: Point, t: float) -> Point:
    return tuple(
        0.5
        * (
            2 * p1[i]
            + (p2[i] - p0[i]) * t
            + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t * t
            + (3 * p1[i] - p0[i] - 3 * p2[i] + p3[i]) * t**3
        )
        for i in (0, 1)
    )


def smoothed(points: Sequence[Point], closed: bool = False, per_span: int = 24) -> list[Point]:
    guides = [points[-2], *points, points[1]] if closed else [points[0], *points, points[-1]]
    curve = [points[0]]
    for a, b, c, d in zip(guides, guides[1:], guides[2:], guides[3:]):
        curve.extend(_catmull(a, b, c, d, step / per_span) for step in range(1, per_span + 1))
    return curve


def resampled(points: Sequence[Point], step: float) -> list[Point]:
    out = [points[0]]
    left = step
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.dist((x0, y0), (x1, y1))
        walked = 0.0
        while length - walked >= left:
            walked += left
            share = walked / length
            out.append((x0 + (x1 - x0) * share, y0 + (y1 - y0) * share))
            left = step
        left -= length - walked
    if math.dist(out[-1], points[-1]) > step / 3:
        out.append(points[-1])
    else:
        out[-1] = points[-1]
    return out


def along_sides(corners: Sequence[Point], step: float) -> list[Point]:
    """Points at most `step` apart on each side, the corners among them."""
    out: list[Point] = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:]):
        count = max(1, math.ceil(math.dist((x0, y0), (x1, y1)) / step))
        out += [(x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count) for i in range(count)]
    return [*out, corners[-1]]


def knots(strokes: Sequence[Stroke]) -> list[dict[str, object]]:
    """The knot file: each stroke's points from the field's middle, with a steering knot at each
    end, and a separator after it."""
    middle_x, middle_y = FIELD[0] / 2, FIELD[1] / 2
    entries: list[dict[str, object]] = []
    for stroke in strokes:
        points = [
            (stroke.corner[0] + x - middle_x, stroke.corner[1] + y - middle_y)
            for x, y in stroke.path()
        ]
        before = tuple(2 * a - b for a, b in zip(points[0], points[1]))
        after = tuple(2 * a - b for a, b in zip(points[-1], points[-2]))
        for x, y in [before, *points, after]:
            entries.append({"x": round(x, 1), "y": round(y, 1), "type": "Point"})
        entries.append({"x": 0, "y": 0, "type": "Separator"})
    return entries


# Shapes, in a box of (w, h) with the margin inside.


def across(w: float, h: float) -> tuple[Point, ...]:
    return ((MARGIN, h / 2), (w - MARGIN, h / 2))


def down(w: float, h: float, lean: float = 0) -> tuple[Point, ...]:
    """From the top to the bottom, leaning to the right by `lean` on either side of the middle."""
    return ((w / 2 - lean, h - MARGIN), (w / 2 + lean, MARGIN))


def arch(w: float, h: float) -> tuple[Point, ...]:
    return tuple(
        (w / 2 - (w / 2 - MARGIN) * math.cos(a), MARGIN + (h - 2 * MARGIN) * math.sin(a))
        for a in (i * math.pi / 8 for i in range(9))
    )


def wave(w: float, h: float, humps: int, sharp: bool = False) -> tuple[Point, ...]:
    """Up and down across the box; sharp ones are zigzags."""
    low, high = MARGIN, h - MARGIN
    per = 1 if sharp else 4
    count = 2 * humps * per
    points = []
    for i in range(count + 1):
        x = MARGIN + (w - 2 * MARGIN) * i / count
        if sharp:
            y = high if i % 2 else low
        else:
            y = (low + high) / 2 + (high - low) / 2 * math.sin(math.pi * i / per)
        points.append((x, y))
    return tuple(points)


def bumps(w: float, h: float, count: int, cups: bool = False) -> tuple[Point, ...]:
    """Arches in a row that meet on the line, or cups that hang from it."""
    low, high = MARGIN, h - MARGIN
    base, tip = (high, low) if cups else (low, high)
    span = (w - 2 * MARGIN) / count
    points = [(MARGIN, base)]
    for i in range(count):
        left = MARGIN + i * span
        points += [(left + span * 0.2, base + (tip - base) * 0.75), (left + span / 2, tip)]
        points += [(left + span * 0.8, base + (tip - base) * 0.75), (left + span, base)]
    return tuple(points)


def loops(w: float, h: float, count: int) -> tuple[Point, ...]:
    """A line of loops, as when writing a row of small e's."""
    low, high = MARGIN, h - MARGIN
    span = (w - 2 * MARGIN) / count
    points = [(MARGIN, low)]
    for i in range(count):
        left = MARGIN + i * span
        points += [
            (left + span * 0.75, low + (high - low) * 0.45),
            (left + span * 0.6, high),
            (left + span * 0.3, low + (high - low) * 0.55),
            (left + span, low),
        ]
    return tuple(points)


def ring(w: float, h: float, turns: int = 12, start: float = 90) -> tuple[Point, ...]:
    rx, ry = w / 2 - MARGIN, h / 2 - MARGIN
    return tuple(
        (
            w / 2 + rx * math.cos(math.radians(start - 360 * i / turns)),
            h / 2 + ry * math.sin(math.radians(start - 360 * i / turns)),
        )
        for i in range(turns + 1)
    )


def outline(corners: Sequence[Point]) -> Sides:
    """Around the corners and back to the first, along straight sides."""
    return Sides([*corners, corners[0]])


def star_outline(w: float, h: float) -> Sides:
    r = min(w, h) / 2 - MARGIN
    cx, cy = w / 2, h / 2 - r * 0.05
    corners = [
        (
            cx + (r if i % 2 == 0 else r * 0.45) * math.sin(math.pi * i / 5),
            cy + (r if i % 2 == 0 else r * 0.45) * math.cos(math.pi * i / 5),
        )
        for i in range(10)
    ]
    return outline(corners)


def spiral(w: float, h: float) -> tuple[Point, ...]:
    """A snail's shell, from outside in."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - MARGIN
    return tuple(
        (
            cx + r * (1 - t * 0.62) * math.cos(-t * 3 * math.pi + math.pi),
            cy + r * (1 - t * 0.62) * math.sin(-t * 3 * math.pi + math.pi),
        )
        for t in (i / 24 for i in range(25))
    )


def _problem(*strokes: tuple) -> tuple[Stroke, ...]:
    return tuple(Stroke(*stroke) for stroke in strokes)


def _figure(corner: Point) -> list[tuple]:
    w, h = 760, 640
    return [
        (corner, (w, h), ((MARGIN, h - MARGIN), (w / 2, MARGIN)), "line1top", "line1bottom"),
        (corner, (w, h), ((w / 2, MARGIN), (w - MARGIN, h - MARGIN)), "line2top", "line2bottom"),
    ]


def _two(corners: tuple[Point, Point], size: tuple[float, float], guide) -> tuple[Stroke, ...]:
    return _problem(
        (corners[0], size, guide, "line1top", "line1bottom"),
        (corners[1], size, guide, "line2top", "line2bottom"),
    )


_ROW = (970, 300)
_TALL = (540, 1150)
_LEANING = (560, 1300)

PROBLEMS: dict[int, tuple[Stroke, ...]] = {
    1: _two(((195, 931), (195, 344)), (2170, 300), across(2170, 300)),
    2: _problem(
        *(
            (corner, _ROW, across(*_ROW), "line1-4top", f"line{i}bottom")
            for i, corner in enumerate(((195, 931), (1396, 931), (195, 344), (1396, 344)), 1)
        )
    ),
    3: _problem(
        *(
            ((x, 212), _TALL, down(*_TALL), "line1-3top", f"line{i}bottom")
            for i, x in enumerate((319, 1010, 1701), 1)
        )
    ),
    4: _problem(((424, 338), (1712, 900), arch(1712, 900), "linetop", "linebottom")),
    5: _problem(
        *(s for c in ((366, 831), (1434, 831), (366, 104), (1434, 104)) for s in _figure(c))
    ),
    6: _problem(
        *(
            ((x, 138), _LEANING, down(*_LEANING, lean=120), "line1-3top", f"line{i}bottom")
            for i, x in enumerate((351, 1000, 1649), 1)
        )
    ),
    7: _two(((341, 891), (341, 225)), (1880, 460), wave(1880, 460, 2)),
    8: _two(((256, 871), (256, 185)), (2050, 520), wave(2050, 520, 3, sharp=True)),
    9: _two(((193, 901), (193, 244)), (2170, 430), bumps(2170, 430, 4)),
    10: _two(((200, 884), (200, 211)), (2160, 480), wave(2160, 480, 3)),
    11: _two(((195, 871), (195, 185)), (2170, 520), wave(2170, 520, 6, sharp=True)),
    12: _two(((228, 857), (228, 158)), (2100, 560), bumps(2100, 560, 4, cups=True)),
    13: _two(((157, 837), (157, 118)), (2250, 620), loops(2250, 620, 4)),
    14: _problem(
        (
            (200, 305),
            (2160, 1300),
            outline(((180, 110), (1080, 1190), (1980, 110))),
            "linetop",
            "linebottom",
        )
    ),
    15: _problem(
        (
            (216, 296),
            (2128, 1200),
            outline(((110, 1090), (2018, 1090), (2018, 110), (110, 110))),
            "linetop_rectangle.pelgrov",
            "linebottom_rectangle",
        ),
        (
            (216, 296),
            (2128, 1200),
            across(2128, 1200),
            "linetop_horizontal",
            "linebottom_horizontal",
        ),
        (
            (216, 296),
            (2128, 1200),
            ((1064, 1090), (1064, 110)),
            "linetop_vertical",
            "linebottom_vertical",
        ),
    ),
    16: _problem(
        (
            (345, 285),
            (900, 1300),
            ((450, 1190), (790, 950), (450, 650), (110, 350), (450, 110)),
            "line1top",
            "line1bottom",
        ),
        ((1350, 800), (1000, 900), spiral(1000, 900), "line2top", "line2bottom"),
    ),
    17: _problem(
        ((321, 800), (700, 700), ring(700, 700), "circle1top", "circle1bottom"),
        ((590, 224), (520, 520), ring(520, 520), "circle2top", "circle2bottom"),
        ((1134, 194), (1100, 1100), ring(1100, 1100), "circle3top", "circle3bottom"),
    ),
    18: _problem(((574, 230), (1412, 1350), star_outline(1412, 1350), "startop", "starbottom")),
    19: _problem(
        ((277, 260), (800, 800), star_outline(800, 800), "star1top", "star1bottom"),
        ((1125, 465), (1150, 1150), star_outline(1150, 1150), "star2top", "star2bottom"),
    ),
}
