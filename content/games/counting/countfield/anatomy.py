"""The parts of an insect seen from above, and how they move.

All is drawn around the origin, heading up. Paired parts are given for the right side and mirrored.
"""

import math
from collections.abc import Callable, Sequence
from dataclasses import dataclass

from content.kit import *

#: A limb's root, joint and tip.
Limb = tuple[Point, Point, Point]

WALKING_SWING, RESTING_SWING = 15, 4  # degrees
FEELER_SWING = 9


@dataclass(frozen=True)
class Look:
    coat: str
    marks: str


@dataclass(frozen=True)
class Moment:
    """A point in the loop of frames, from 0 up to 1."""

    phase: float = 0
    walking: bool = False

    def swing(self, lag: float = 0) -> float:
        """Between -1 and 1. It starts at 1, so that even a loop of two frames moves."""
        return math.cos(2 * math.pi * (self.phase - lag))


def figure(*layers: Layers) -> Art:
    """Parts as one, which turns, squashes and flips about the origin."""
    return canvas(0, 0, layers).moved(0, 0)


def both_sides(draw: Callable[[int], Layers]) -> list[Art]:
    """`draw(side)` draws a right side; that of side 1 is mirrored."""
    return [figure(draw(0)), figure(draw(1)).flipped()]


def mirrored(*layers: Layers) -> list[Art]:
    right = figure(layers)
    return [right, right.flipped()]


def oval(x: float, y: float, width: float, height: float, colour: str) -> Art:
    return ellipse(width, height, colour).at(x, y)


def shell(y: float, width: float, height: float, colour: str) -> Art:
    """A rounded part of the body, with a darker rim and a gleam."""
    paint = horizontal(lighter(colour, 0.12), colour, darker(colour, 0.14))
    gleam = ellipse(width * 0.14, height * 0.26, clear(WHITE, 0.4)).rotated(25)
    body = ellipse(width, height, paint, darker(colour, 0.4), 6)
    return body.holding(gleam.at(width * 0.27, height * 0.27)).at(0, y)


def head(y: float, width: float, height: float, colour: str) -> Art:
    """With two friendly eyes that look ahead."""
    size = width * 0.36
    pupil = circle(size * 0.58, BLACK).holding(circle(size * 0.2, WHITE).at(size * 0.2, size * 0.2))
    eye = circle(size, WHITE).holding(pupil.at(size * 0.46, size * 0.4))
    skull = ellipse(width, height, colour, darker(colour, 0.4), 6).at(0, y)
    return figure(skull, mirrored(eye.at(width * 0.23, y - height * 0.14)))


def ground_shadow(y: float, width: float, height: float) -> Art:
    return shadow(width * 1.3, height * 1.15, 0.16).at(0, y)


def _turned(point: Point, pivot: Point, degrees: float) -> Point:
    turn = complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
    place = complex(*pivot) + (complex(*point) - complex(*pivot)) * turn
    return round(place.real, 1), round(place.imag, 1)


def _bent(limb: Limb, at_root: float, at_joint: float) -> Limb:
    root, joint, tip = limb
    tip = _turned(tip, joint, at_joint)
    return root, _turned(joint, root, at_root), _turned(tip, root, at_root)


def legs(limbs: Sequence[Limb], moment: Moment, colour: str, thickness: float) -> list[Art]:
    """Walking, each leg swings against its neighbours; at rest a ripple runs along them."""
    reach = WALKING_SWING if moment.walking else RESTING_SWING

    def leg(index: int, side: int) -> list[Art]:
        lag = (index + side) / 2 if moment.walking else index / 4 + side / 3
        root, knee, foot = _bent(
            limbs[index], reach * moment.swing(lag), reach * moment.swing(lag + 0.2)
        )
        return [line([root, knee], colour, thickness), line([knee, foot], colour, thickness * 0.75)]

    return both_sides(lambda side: [leg(index, side) for index in range(len(limbs))])


def feelers(limb: Limb, moment: Moment, colour: str, thickness: float, knob: float) -> list[Art]:
    def feeler(side: int) -> list[Art]:
        sway, trail = (FEELER_SWING * moment.swing(side / 3 + lag) for lag in (0, 0.2))
        points = _bent(limb, sway, trail)
        return [curve(points, colour, thickness), oval(*points[-1], knob, knob, colour)]

    return both_sides(feeler)


def beating(wing: Art, moment: Moment) -> list[Art]:
    """A pair of wings, which look narrower the higher they are raised."""
    depth = 0.7 if moment.walking else 0.24
    return mirrored(wing.squashed(1 - depth * (1 - moment.swing()) / 2, 1))
