"""The counting game's setting: a sandy river bank seen from above, and a chalkboard pad."""

import math

from content.kit import *

BOARD = "#2f6b4f"
CHALK = "#f2f5f0"
KEY_GREEN = "#3b8c38"

PAD_SIZE = (1190, 1540)
KEY_SIZE = (306, 184)
STONE_SIZE = (200, 170)

#: The colour and outline of each kind of stone.
STONES = [
    ("#8f9bab", [(16, 96), (52, 28), (128, 16), (186, 72), (166, 142), (70, 154)]),
    ("#c9795a", [(14, 110), (58, 38), (112, 14), (170, 54), (184, 128), (96, 154)]),
    ("#6f7fb5", [(14, 78), (72, 22), (156, 30), (186, 96), (132, 150), (46, 142)]),
    ("#9a7f9e", [(22, 58), (96, 16), (176, 48), (178, 120), (104, 156), (26, 124)]),
    ("#5f9c94", [(14, 122), (34, 44), (116, 20), (184, 60), (170, 136), (90, 152)]),
]
SPECKS = [(140, 92, 14), (120, 112, 9), (150, 70, 7)]


def stone(kind: int) -> Art:
    colour, outline = STONES[kind]
    body = canvas(*STONE_SIZE, blob(outline, darker(colour, 0.25)))
    top = canvas(*STONE_SIZE, blob(outline, colour)).nudged(-5, -16).inside(body)
    gleam = ellipse(56, 24, lighter(colour, 0.45)).rotated(-24).at(76, 52)
    specks = (circle(size, darker(colour, 0.14)).at(x, y) for x, y, size in SPECKS)
    return body.holding(top, gleam, specks)


def _leaf(stalk: Point, degrees: float, length: float, colour: str = LEAF) -> Art:
    """Pointing up from the end of its stalk, then turned clockwise."""
    blade = path("M30 92C-6 66 2 26 30 0C58 26 66 66 30 92Z", colour)
    shaded = path("M30 92C66 66 58 26 30 0Z", darker(colour, 0.14))
    vein = line([(30, 98), (30, 26)], lighter(colour, 0.45), 3)
    leaf = canvas(60, 100, blade, shaded, vein).scaled(length / 100)
    return leaf.rotated(degrees, BOTTOM).at(*stalk, BOTTOM)


def branch_of_five() -> Art:
    """Five leaves, well apart, so that the child can see what it counts."""
    wood = curve([(20, 216), (120, 184), (230, 166), (316, 146)], BARK, 20)
    leaves = [(110, 184, -8), (222, 164, 6), (130, 186, 140), (238, 168, 128), (314, 146, 66)]
    return canvas(450, 320, (_leaf((x, y), turn, 136) for x, y, turn in leaves), wood)


def branch_of_one(kind: int) -> Art:
    wood = curve([(30, 206), (56, 172), (70, 134)], BARK, 18)
    twig = canvas(170, 220, _leaf((69, 140), 22, 140), wood)
    return twig.flipped() if kind else twig


def shadow_of(thing: Art) -> Art:
    return thing.padded(36).nudged(8, 14).tinted(BARK).blurred(7).faded(0.4)


def badge(*face: Layers) -> Art:
    return circle(112, darker(INDIGO, 0.15), stroke=WHITE, thickness=7).holding(face)


def pad() -> Art:
    return panel(*PAD_SIZE, WOOD, paper=BOARD)


def key(width: float, height: float, *face: Layers, pressed: bool = False) -> Art:
    """Light under the green digit at rest, dark under the chalk digit when pressed."""
    return slab(width, height, darker(LEAF, 0.25) if pressed else WHITE, face, pressed=pressed)


def digit_box() -> Art:
    """Drawn low in its picture, where a digit stands in its line."""
    return canvas(380, 420, slot(380, 370, BOARD).at(190, 420, BOTTOM))


def _bank(x: float, sway: float, fill: str) -> Art:
    """All that lies to the right of a winding line."""
    edge = [(x + sway * math.sin(y / 330), y) for y in range(-200, HEIGHT + 400, 200)]
    return path(f"{smooth(edge)}H{WIDTH}V-200Z", fill)


def _verge(reach: float, fill: str) -> Art:
    """Grass that curls round the left of the sand."""
    edge = [(900, -90), (420, 50), (90, 300), (10, 900), (70, 1480), (380, 1740), (1000, 1890)]
    inland = [(x + reach, y + reach * (900 - y) / 900) for x, y in edge]
    return path(f"{smooth(inland)}H-100V-100Z", fill)


def river_bank() -> Art:
    """Nothing lies on the sand that a child might count by mistake."""
    sand = lighter(SAND, 0.25)
    ridge = curve([(0, 14), (60, 0), (130, 12), (200, 2)], darker(sand, 0.05), 9)
    ripple = curve([(0, 10), (40, 0), (80, 10), (120, 0)], clear(WHITE, 0.45), 9)
    plants = [scenery.tuft(90, darker(GRASS, 0.2))] * 3 + [emoji("blossom", 90)]
    return (
        rect(WIDTH, HEIGHT, horizontal(lighter(sand, 0.2), sand, sand))
        .holding(
            scenery.scattered(ridge, 22, (0, 0, 1350, HEIGHT), seed=2),
            _verge(44, darker(sand, 0.07)),
            _verge(18, darker(GRASS, 0.18)),
            _verge(0, GRASS),
            (plants[0].at(*place) for place in [(60, 1660), (190, 1750), (290, 40)]),
            _bank(1440, 60, darker(sand, 0.07)),
            _bank(1520, 70, lighter(WATER, 0.75)),
            _bank(1545, 74, lighter(WATER, 0.3)),
            _bank(1700, 90, WATER),
            scenery.scattered(ripple, 16, (1700, 0, 400, HEIGHT), seed=1),
            _bank(2230, 60, darker(GRASS, 0.18)),
            _bank(2256, 60, GRASS),
            scenery.scattered(plants, 16, (2370, 0, 190, HEIGHT), seed=3),
        )
        .rounded(0)
    )
