"""The finger alphabet of American Sign Language, for the letters of the first two levels.

Each shape is a right hand with its palm to the viewer, so the little finger is on the left.
"""

import math
from dataclasses import dataclass

from content.kit import *
from content.toolkit.video_players import SIGN_CLIP_SIZE
from content.tracing.lettering import written

SKIN = "#bd8a63"
CREASE = darker(SKIN, 0.4)
FINGER_WIDTH = 54
KNUCKLE_LINE = 340
#: Little finger to index finger: where each starts, and how long it is.
FINGERS = ((143, 145), (201, 185), (259, 205), (317, 185))
RAISED_INDEX = (324, 130)
THUMB_ROOT = (322, 490)

#: A finger that is not stretched out. Stretched ones are given by their lean, in degrees.
FOLDED, CURLED, RING = "folded", "curled", "ring"


@dataclass(frozen=True)
class Handshape:
    fingers: tuple[float | str, ...]
    #: The thumb's joint and tip.
    thumb: tuple[Point, Point]
    index_over_thumb: bool = False


FIST = (FOLDED,) * 4
THUMB_OUT = ((380, 462), (458, 440))
THUMB_ACROSS = ((330, 420), (235, 398))

HANDSHAPES = {
    "a": Handshape(FIST, ((374, 420), (378, 305))),
    "e": Handshape((CURLED,) * 4, ((300, 432), (175, 420))),
    "f": Handshape((-16, -8, 0, RING), ((392, 450), (412, 385))),
    "i": Handshape((0, FOLDED, FOLDED, FOLDED), THUMB_ACROSS),
    "l": Handshape((FOLDED, FOLDED, FOLDED, 0), THUMB_OUT),
    "t": Handshape(FIST, ((292, 410), (280, 285)), index_over_thumb=True),
    "v": Handshape((FOLDED, FOLDED, -11, 13), ((300, 430), (205, 405))),
    "w": Handshape((FOLDED, -15, 0, 15), ((275, 450), (160, 420))),
    "y": Handshape((-28, FOLDED, FOLDED, FOLDED), ((385, 440), (452, 375))),
}


def _limb(*points: Point, width: float = FINGER_WIDTH) -> list[Art]:
    return [curve(points, CREASE, width + 10), curve(points, SKIN, width)]


def _finger(x: float, length: float, pose: float | str) -> list[Art]:
    if pose == FOLDED:
        return _limb((x, KNUCKLE_LINE - 15), (x, KNUCKLE_LINE + 75))
    if pose == CURLED:
        return _limb((x, KNUCKLE_LINE - length * 0.4), (x, KNUCKLE_LINE + 18))
    if pose == RING:
        return _limb((x, KNUCKLE_LINE), (x + 25, 275), (x + 90, 275), (x + 108, 335))
    lean = math.radians(pose)
    tip = (x + length * math.sin(lean), KNUCKLE_LINE - length * math.cos(lean))
    return _limb((x, KNUCKLE_LINE), tip)


def _hand(shape: Handshape) -> Art:
    fingers = [(pose, _finger(*finger, pose)) for finger, pose in zip(FINGERS, shape.fingers)]
    in_front = (FOLDED, CURLED)
    palm = rect(238, 235, SKIN, 60, CREASE, 5).at(230, KNUCKLE_LINE - 20, TOP)
    return canvas(
        *SIGN_CLIP_SIZE,
        _limb((230, 540), (230, 760), width=150),
        palm,
        (finger for pose, finger in fingers if pose not in in_front),
        rect(226, 120, SKIN, 20).at(230, KNUCKLE_LINE + 5, TOP),
        (finger for pose, finger in fingers if pose in in_front),
        _limb(THUMB_ROOT, *shape.thumb, width=FINGER_WIDTH + 4),
        _finger(*RAISED_INDEX, CURLED) if shape.index_over_thumb else None,
        circle(84, SKIN).at(THUMB_ROOT[0] - 18, THUMB_ROOT[1] + 8),
        rect(200, 160, TEAL, 24).at(230, 600, TOP),
    )


def clip(letter: str) -> Film:
    """The hand comes up beside its letter and holds the sign."""
    width, height = SIGN_CLIP_SIZE
    backdrop = rect(width, height, HAZE).holding(written(letter.upper(), 140).at(24, 24, TOP_LEFT))
    film = Film(backdrop, width)
    hand_actor = film.show(_hand(HANDSHAPES[letter]).at(width / 2, height))
    film.move(hand_actor, width / 2, height / 2, 0.4)
    film.wait(2)
    return film
