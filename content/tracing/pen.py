"""Pen strokes as finely sampled lines, and the knots from which the app rebuilds them."""

import math
from dataclasses import dataclass

import numpy as np

Point = tuple[float, float]

CURVE_STEPS = 120
#: A turn of more degrees than this between two samples is a corner, which resampling keeps.
CORNER_ANGLE = 20
#: Pieces whose ends lie closer than this meet; between others a straight line is drawn.
JOIN_DISTANCE = 1.0


@dataclass(frozen=True)
class Stroke:
    """One movement of the pen, from where it is set down to where it is lifted."""

    points: tuple[Point, ...]

    def __add__(self, following: "Stroke") -> "Stroke":
        meets = math.dist(self.points[-1], following.points[0]) < JOIN_DISTANCE
        return Stroke(self.points + following.points[meets:])

    def to(self, *points: Point) -> "Stroke":
        """Goes on in straight lines."""
        return self + Stroke(points)

    def moved(self, dx: float, dy: float = 0) -> "Stroke":
        return Stroke(tuple((x + dx, y + dy) for x, y in self.points))

    def scaled(self, across: float, up: float) -> "Stroke":
        return Stroke(tuple((x * across, y * up) for x, y in self.points))

    def smooth_pieces(self, spacing: float) -> list[np.ndarray]:
        """The stretches between corners, each as evenly spaced points that include its ends."""
        points = np.array(self.points, dtype=float)
        steps = np.diff(points, axis=0)
        headings = np.unwrap(np.arctan2(steps[:, 1], steps[:, 0]))
        corners = np.flatnonzero(np.abs(np.diff(headings)) > math.radians(CORNER_ANGLE)) + 1
        cuts = [0, *corners, len(points) - 1]
        return [_evenly_spaced(points[a : b + 1], spacing) for a, b in zip(cuts, cuts[1:])]

    def resampled(self, spacing: float) -> np.ndarray:
        """The whole stroke as evenly spaced points that include its ends and corners."""
        first, *others = self.smooth_pieces(spacing)
        return np.concatenate([first, *(piece[1:] for piece in others)])


def _evenly_spaced(points: np.ndarray, spacing: float) -> np.ndarray:
    along = np.concatenate(([0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))))
    stops = np.linspace(0, along[-1], math.ceil(along[-1] / spacing) + 1)
    return np.column_stack([np.interp(stops, along, axis) for axis in points.T])


def _stroke(points: np.ndarray) -> Stroke:
    return Stroke(tuple((float(x), float(y)) for x, y in points))


def line(*points: Point) -> Stroke:
    return Stroke(points)


def arc(centre: Point, radii: Point, start: float, end: float) -> Stroke:
    """Part of an ellipse. Angles are in degrees and grow counter-clockwise from three o'clock."""
    angles = np.radians(np.linspace(start, end, CURVE_STEPS + 1))
    return _stroke(np.column_stack((np.cos(angles), np.sin(angles))) * radii + centre)


def curve(start: Point, first_control: Point, second_control: Point, end: Point) -> Stroke:
    """A cubic Bézier curve."""
    t = np.linspace(0, 1, CURVE_STEPS + 1)
    weights = np.column_stack(((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3))
    return _stroke(weights @ np.array((start, first_control, second_control, end)))


def knots(strokes: tuple[Stroke, ...], spacing: float) -> list[dict[str, float | str]]:
    """The content of a knot file. Even spacing keeps the app's spline from overshooting."""
    listed: list[dict[str, float | str]] = []
    for stroke in strokes:
        if listed:
            listed.append({"x": 0, "y": 0, "type": "Separator"})
        drawn = stroke.resampled(spacing)
        lead_in, lead_out = 2 * drawn[0] - drawn[1], 2 * drawn[-1] - drawn[-2]
        for x, y in (lead_in, *drawn, lead_out):
            listed.append({"x": round(x, 3), "y": round(y, 3), "type": "Point"})
    return listed
