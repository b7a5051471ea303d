"""A creature as a jointed puppet, and the poses that it can strike.

It is drawn in a square of SIDE, facing right, with its feet at FEET.
"""

from dataclasses import dataclass
from typing import Literal, NamedTuple

from content.kit import *
from content.menus.brushwork import *

FEET = (100, 200)
GOLD = "#ffc61f"


@dataclass(frozen=True)
class Pose:
    stretch: float = 0  #: how much taller, as a share
    lift: float = 0  #: of the feet off the ground
    nod: float = 0  #: degrees, towards the chest
    wag: float = 0  #: degrees
    flap: float = 0  #: from 0, limbs at rest, to 1, fully raised
    eyes: Literal["open", "shut", "happy"] = "open"
    calling: bool = False


REST = Pose()
ASLEEP = Pose(stretch=-0.03, nod=8, eyes="shut")
CHEERING = Pose(stretch=0.03, nod=-7, wag=8, flap=0.9, eyes="happy", calling=True)


class Joint(NamedTuple):
    """A part that turns about `pivot`; a limb, by up to `swing` degrees."""

    art: Layers
    pivot: Point
    swing: float = 0


class Mouth(NamedTuple):
    shut: Layers
    open: Layers


class Eye(NamedTuple):
    x: float
    y: float
    size: float = 13
    white: bool = False


@dataclass(frozen=True, eq=False)
class Figure:
    body: Layers
    head: Joint
    eyes: tuple[Eye, ...]
    mouth: Mouth
    crown: Point  #: where the middle of its rim sits
    legs: Layers = None
    tail: Joint | None = None
    limbs: tuple[Joint, ...] = ()
    far_limbs: tuple[Joint, ...] = ()

    def posed(self, pose: Pose = REST, crowned: bool = False) -> Art:
        face = [
            self.head.art,
            self.mouth.open if pose.calling else self.mouth.shut,
            [_eye(one, pose.eyes) for one in self.eyes],
            crown(*self.crown) if crowned else None,
        ]
        whole = sheet(
            _raised(self.far_limbs, pose.flap),
            turned(self.tail.art, pose.wag, self.tail.pivot) if self.tail else None,
            self.legs,
            self.body,
            turned(face, pose.nod, self.head.pivot),
            _raised(self.limbs, pose.flap),
        )
        return whole.squashed(1 - pose.stretch / 2, 1 + pose.stretch).nudged(0, -pose.lift)


def _raised(limbs: tuple[Joint, ...], flap: float) -> list[Art]:
    return [turned(limb.art, limb.swing * flap, limb.pivot) for limb in limbs]


def _eye(one: Eye, look: str) -> Layers:
    if look == "open":
        return eye(*one)
    x, y, size, white = one
    bend = size * (0.7 if look == "shut" else -0.9)
    lid = stroke(f"M{x - size / 2} {y - bend / 4}q{size / 2} {bend} {size} 0", PUPIL, size / 4)
    return [eye(*one)[0] if white else None, lid]


def crown(x: float, y: float) -> Art:
    points = f"M{x - 15} {y}l-4 -20l11 8l8 -13l8 13l11 -8l-4 20Z"
    pearls = spots("#fff1b0", 7, (x - 19, y - 21), (x, y - 26), (x + 19, y - 21))
    jewel = spot(x, y - 7, 8, CORAL)
    return turned([path(points, GOLD, "#d98c0b", 2.5), pearls, jewel], -10, (x, y))


def jaws(upper: Layers, lower: Layers, hinge: Point, gape: float = 26, depth: float = 16) -> Mouth:
    """A beak or snout whose halves part at the hinge and show `depth` of its inside."""
    x, y = hinge
    throat = path(
        f"M{x} {y - 2}l{depth} {-depth / 8}q-8 {depth / 4} -2 {depth / 2}L{x} {y + 3}Z", MOUTH
    )
    parted = [throat, turned(lower, gape * 0.75, hinge), turned(upper, -gape * 0.25, hinge)]
    return Mouth([lower, upper], parted)


def smile(x: float, y: float, width: float = 22) -> Mouth:
    left, half = x - width / 2, width / 2
    depth = min(width, 26)
    gap = f"M{left} {y}q{half} 3 {width} 0q-2 {depth * 0.62} {-half} {depth * 0.62}T{left} {y}Z"
    tongue = spot(x, y + depth * 0.62, width * 0.7, PINK, depth * 0.6)
    curve_up = stroke(f"M{left} {y}q{half} {depth * 0.42} {width} 0", PUPIL, 2.8)
    return Mouth(curve_up, skin(gap, MOUTH, tongue))


def mirrored(limb: Joint) -> Joint:
    """The other one of a pair, on a creature seen from the front."""
    return Joint(sheet(limb.art).flipped(), (SIDE - limb.pivot[0], limb.pivot[1]), -limb.swing)
