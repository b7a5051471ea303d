"""Jigsaw cuts of a picture. Each edge between two pieces has a knob on one side and the hollow
that takes it on the other, so that the pieces lock as those of a wooden puzzle do; the edges of
the picture stay straight."""

import math
import random
from dataclasses import dataclass

Point = tuple[float, float]

#: How far a knob reaches past its edge, as a share of the shorter side of a piece, and at most.
KNOB_SHARE = 0.3
MOST_KNOB = 240
#: How far the middle of a knob may lie from the middle of its edge, as a share of the edge.
KNOB_STRAY = 0.06
#: Points along the round head of a knob, and along each curve from the edge up to its neck.
HEAD_POINTS = 28
FLARE_POINTS = 8
#: Room around the piece for the blur of its shadow.
SHADOW_ROOM = 20
#: The outward normals of a piece's top, right, bottom and left side; y runs down.
NORMALS = ((0, -1), (1, 0), (0, 1), (-1, 0))


@dataclass(frozen=True)
class Edge:
    #: +1 when the knob points down or right, into the piece below or to the right; -1 otherwise.
    sign: int
    #: Where the middle of the knob lies along the edge, from its top or left end.
    middle: float


@dataclass(frozen=True)
class Jigsaw:
    columns: int
    rows: int
    piece_width: float
    piece_height: float
    #: The same seed cuts the same pieces, so that a picture and its board agree.
    seed: str

    @property
    def knob(self) -> float:
        return min(KNOB_SHARE * min(self.piece_width, self.piece_height), MOST_KNOB)

    def reach(self, column: int, row: int) -> tuple[float, float, float, float]:
        """How far the piece's picture reaches past its cell on the left, top, right and bottom:
        room for a knob on that side and for the blur of the shadow."""
        top, right, bottom, left = (
            SHADOW_ROOM + (self.knob if self._side(column, row, side)[0] > 0 else 0)
            for side in range(len(NORMALS))
        )
        return left, top, right, bottom

    def picture_size(self, column: int, row: int) -> tuple[float, float]:
        left, top, right, bottom = self.reach(column, row)
        return self.piece_width + left + right, self.piece_height + top + bottom

    def outline(self, column: int, row: int, origin: Point | None = None) -> list[Point]:
        """The piece's outline, clockwise from its top left corner. `origin` is where that corner
        of its cell lies; by default, in the piece's own picture."""
        left, top = origin if origin is not None else self.reach(column, row)[:2]
        right, bottom = left + self.piece_width, top + self.piece_height
        corners = [(left, top), (right, top), (right, bottom), (left, bottom)]
        points: list[Point] = []
        for side, normal in enumerate(NORMALS):
            start, end = corners[side], corners[(side + 1) % len(corners)]
            points.append(start)
            outward, middle = self._side(column, row, side)
            if outward:
                points.extend(self._knob(start, end, normal, outward, middle))
        return points

    def _side(self, column: int, row: int, side: int) -> tuple[int, float]:
        """A knob (1), a hollow (-1) or a straight edge (0) on that side of the piece, and where
        the knob's middle lies along it."""
        edge, facing = [
            (self._below(column, row - 1), -1),
            (self._beside(column, row), 1),
            (self._below(column, row), 1),
            (self._beside(column - 1, row), -1),
        ][side]
        return (facing * edge.sign, edge.middle) if edge else (0, 0)

    def path_data(self, column: int, row: int, origin: Point | None = None) -> str:
        points = self.outline(column, row, origin)
        return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"

    def _below(self, column: int, row: int) -> Edge | None:
        """The edge under the piece, when another piece lies there."""
        if not 0 <= row < self.rows - 1:
            return None
        return self._edge("below", column, row, self.piece_width)

    def _beside(self, column: int, row: int) -> Edge | None:
        """The edge right of the piece, when another piece lies there."""
        if not 0 <= column < self.columns - 1:
            return None
        return self._edge("beside", column, row, self.piece_height)

    def _edge(self, kind: str, column: int, row: int, length: float) -> Edge:
        dice = random.Random(f"{self.seed}:{kind}:{column}:{row}")
        sign = dice.choice((-1, 1))
        return Edge(sign, length * (0.5 + dice.uniform(-KNOB_STRAY, KNOB_STRAY)))

    def _knob(
        self, start: Point, end: Point, normal: Point, outward: int, middle: float
    ) -> list[Point]:
        """The points of a knob (outward 1) or hollow (-1) on the edge from start to end. `middle`
        counts from the edge's top or left end, whichever way it is gone along."""
        length = math.dist(start, end)
        across = ((end[0] - start[0]) / length, (end[1] - start[1]) / length)
        forward = across[0] + across[1] > 0
        centre = middle if forward else length - middle

        def at(along: float, out: float) -> Point:
            distance = centre + along
            return (
                start[0] + distance * across[0] + outward * out * normal[0],
                start[1] + distance * across[1] + outward * out * normal[1],
            )

        return [at(along, out) for along, out in knob_profile(self.knob)]


def knob_profile(reach: float) -> list[tuple[float, float]]:
    """A knob as (along the edge from its middle, out from the edge): a neck that rises from the
    edge, pinched below a round head, `reach` high."""
    radius = 0.4 * reach
    centre = reach - radius
    neck = 0.6 * radius
    flare = 0.3 * reach
    neck_height = centre - math.sqrt(radius**2 - neck**2)
    rise = _quadratic((-neck - flare, 0), (-neck, 0), (-neck, neck_height))
    first = math.atan2(neck_height - centre, -neck)
    last = math.atan2(neck_height - centre, neck) - 2 * math.pi
    head = [
        (radius * math.cos(angle), centre + radius * math.sin(angle))
        for angle in (first + (last - first) * step / HEAD_POINTS for step in range(1, HEAD_POINTS))
    ]
    fall = _quadratic((neck, neck_height), (neck, 0), (neck + flare, 0))
    return [*rise, *head, *fall]


def _quadratic(start: Point, control: Point, end: Point) -> list[Point]:
    points = []
    for step in range(FLARE_POINTS + 1):
        t = step / FLARE_POINTS
        points.append(
            (
                (1 - t) ** 2 * start[0] + 2 * (1 - t) * t * control[0] + t**2 * end[0],
                (1 - t) ** 2 * start[1] + 2 * (1 - t) * t * control[1] + t**2 * end[1],
            )
        )
    return points
