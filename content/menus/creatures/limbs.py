"""The legs, arms and spikes that reptiles and dinosaurs have in common."""

from content.kit import *
from content.menus.brushwork import *
from content.menus.creatures.figure import Joint

IVORY = "#fff6dc"


def stout_leg(x: float, top: float, colour: str, width: float = 22) -> Layers:
    """A stout leg with three toenails."""
    half = width / 2
    outline = (
        f"M{x - half} {top}a{half} {half} 0 0 1 {width} 0V190q4 10 -4 10H{x - half + 5}q-5 0 -5 -6Z"
    )
    nails = spots(IVORY, 6, *((x + step * width / 3.4 + 2, 198) for step in (-1, 0, 1)))
    return skin(outline, colour, nails)


def stamping_leg(x: float, top: float, colour: str, width: float = 22) -> Joint:
    return Joint(stout_leg(x, top, colour, width), (x, top), -42)


def far_legs(top: float, colour: str, *xs: float) -> Layers:
    return [stout_leg(x, top, darker(colour, 0.16), 20) for x in xs]


def spikes(colour: str, size: float, *places: tuple[float, float, float]) -> Layers:
    """Each place is the middle of a spike's foot and its slant."""
    shape = f"m{-size * 0.55} 3l{size * 0.55} {-size}l{size * 0.55} {size}Z"
    return [turned(soft(f"M{x} {y}{shape}", colour), slant, (x, y)) for x, y, slant in places]


def toes(x: float, y: float, colour: str) -> Layers:
    tips = (x - 10, y), (x, y + 2), (x + 11, y)
    return [[line([(x, y - 7), tip], colour, 5) for tip in tips], spots(colour, 8, *tips)]


def short_arm(x: float, y: float, colour: str) -> Joint:
    return Joint(stroke(f"M{x} {y}q8 14 20 12m0 0l5 5m-5 -5l6 -3", colour, 8), (x, y), -70)
