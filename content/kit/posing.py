"""Frames made by posing one drawing. Each list loops, and its frames have the drawing's size."""

import math
from collections.abc import Callable

from content.kit.art import BOTTOM, CENTRE, Art, Point

#: The share of its box that a posed drawing fills, which leaves it room to move.
POSED_SCALE = 0.86


def frames(count: int, draw: Callable[[float], Art]) -> list[Art]:
    """`draw(phase)` for phases from 0 up to, but without, 1."""
    return [draw(index / count) for index in range(count)]


def wave(phase: float, beats: float = 1) -> float:
    """Swings between -1 and 1, `beats` times as the phase goes from 0 to 1."""
    return math.sin(2 * math.pi * phase * beats)


def at_rest(art: Art, about: Point = (0.5, 0.85)) -> Art:
    """The drawing as large as it is in the frames below."""
    return art.squashed(POSED_SCALE, POSED_SCALE, about)


def breathing(art: Art, count: int = 8) -> list[Art]:
    def pose(phase: float) -> Art:
        body = at_rest(art).squashed(1 - 0.02 * wave(phase), 1 + 0.035 * wave(phase))
        return body.leaning(1.2 * wave(phase + 0.25))

    return frames(count, pose)


def waddling(art: Art, count: int = 8) -> list[Art]:
    def pose(phase: float) -> Art:
        step = at_rest(art).rotated(6 * wave(phase), (0.5, 0.8))
        return step.leaning(2 * wave(phase + 0.25)).nudged(0, -0.04 * art.height * abs(wave(phase)))

    return frames(count, pose)


def hopping(art: Art, count: int = 8) -> list[Art]:
    def pose(phase: float) -> Art:
        lift = wave(phase, 0.5)
        body = at_rest(art).squashed(1.07 - 0.1 * lift, 0.9 + 0.12 * lift)
        return body.rotated(3 * wave(phase)).nudged(0, -0.09 * art.height * lift)

    return frames(count, pose)


def swaying(art: Art, count: int = 8, degrees: float = 7, about: Point = BOTTOM) -> list[Art]:
    return frames(count, lambda phase: at_rest(art).rotated(degrees * wave(phase + 0.03), about))


def flapping(art: Art, count: int = 8) -> list[Art]:
    """For wings seen from above, as a butterfly's."""
    return frames(count, lambda phase: art.squashed(0.7 + 0.3 * wave(phase + 0.22), 1, CENTRE))


def spinning(art: Art, count: int = 6) -> list[Art]:
    """Half a turn about the upright axis, as a coin's."""
    widths = (max(0.14, abs(wave(index / count + 0.5, 0.5))) for index in range(count))
    return [art.squashed(width, 1, CENTRE) for width in widths]
