"""The tanks as node files: the tank's picture, its two numbers, the corners of the water where
fish swim and of the area where a dropped fish lands.

Two tanks stand side by side in a row, 206 apart; the rows stand 1440 apart at most, so a tank is
at most 595 high. The drop areas reach towards the other row, so that a fish is carried over in one
stroke, and stop short of each other. The subtraction's two tanks stand 193 apart: their files draw
the left tank left of its origin and the right one right of it."""

from content.games.arithmetic.fishtank.drawings import CIRCLE, TANK
from content.kit.nodes import label, node, node_file, sprite

TANK_PICTURE = "FishTank/fishgame_tank.png"
CIRCLE_PICTURE = "FishTank/fishgame_count_circle.png"
FONT = "fonts/chanakya.ttf"
INK = "#4a3428"
WHITE = "#ffffff"
# Half width, top and bottom of where a fish's middle may be: the whole fish stays in the water
# (228 either side of the middle, from the gravel 162 below it to the surface 162 above it).
SWIM = (165, 118, -125)
SUBTRACTION_SHIFT = 290  # of each tank's art from its file's origin
SUBTRACTION_GAP = 193  # between the two files' origins
SUBTRACTION_RISE = 47
# A tank's number stands above it, where no fish swims in front of it; a subtraction tank's
# number and the badge of the fish it holds stand side by side, either side of its middle.
ABOVE = TANK[1] / 2 + 80
LABEL_BESIDE = 95
# The count of an upper tank stands in its water, over the middle of where its fish swam: the room
# shrinks as it slides up, so that the whole tank stays on screen.
IN_WATER = -10


def _labels(x: float, y: float, count_label: bool) -> list:
    texts = [label("text", "", 180, at=(x, y), font=FONT, text_color=INK)]
    if count_label:
        # Shown once the fish have left and the room has slid up.
        texts.append(label("textPhase2", "", 180, at=(x, IN_WATER), font=FONT, text_color=INK))
    return texts


def _corners(prefix: str, left: float, top: float, right: float, bottom: float) -> list:
    return [node(f"{prefix}LT", at=(left, top)), node(f"{prefix}RB", at=(right, bottom))]


def _swim(x: float, y: float) -> list:
    half, top, bottom = SWIM
    return _corners("nodeBoundary", x - half, y + top, x + half, y + bottom)


def row_tank(drop_up: float, drop_down: float) -> str:
    """A tank of the rows of the additions; its drop area reaches `drop_up` above its middle."""
    return node_file(
        sprite("sprite", TANK_PICTURE, at=(0, 0)),
        *_labels(0, ABOVE, count_label=True),
        *_swim(0, 0),
        *_corners("nodeEnter", -TANK[0] / 2 - 20, drop_up, TANK[0] / 2 + 20, -drop_down),
    )


def subtraction_tank(is_left: bool) -> str:
    x = -SUBTRACTION_SHIFT if is_left else SUBTRACTION_SHIFT - SUBTRACTION_GAP
    y = 0 if is_left else -SUBTRACTION_RISE
    above = y + ABOVE
    circle = sprite(
        "spriteCircle",
        CIRCLE_PICTURE,
        label("text", "", 110, at=(CIRCLE / 2, CIRCLE / 2), font=FONT, text_color=WHITE),
        at=(x + LABEL_BESIDE, above),
    )
    return node_file(
        sprite("sprite", TANK_PICTURE, at=(x, y)),
        *_labels(x - LABEL_BESIDE, above, count_label=False),
        circle,
        *_swim(x, y),
        *_corners("nodeEnter", x - 250, y + 300, x + 250, y - 260),
    )


FILES = {
    "FishTank/Tanks/tank_upper.nodes": row_tank(drop_up=240, drop_down=260),
    "FishTank/Tanks/tank_lower.nodes": row_tank(drop_up=420, drop_down=230),
    "FishTank/Tanks/tank_from.nodes": subtraction_tank(is_left=True),
    "FishTank/Tanks/tank_to.nodes": subtraction_tank(is_left=False),
}
