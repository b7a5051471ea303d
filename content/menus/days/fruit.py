"""The mangoes and crowns that stand for days."""

from dataclasses import dataclass

from content.kit import *
from content.menus.title.outdoors import leaf

MANGO_SIZE = (250, 236)
OUTLINE = (
    "M132 32C190 28 234 70 230 130C226 188 178 226 114 230C90 232 68 232 54 222"
    "C42 213 45 200 38 186C27 164 18 146 22 114C28 64 76 36 132 32Z"
)
GOLD_EDGE = "#c97f14"


@dataclass(frozen=True)
class Skin:
    top: str
    bottom: str
    edge: str


GREEN = Skin("#c4e685", "#84c250", "#4f8f33")
RIPENING = Skin("#f3ef8a", "#b9d452", "#7d9c2f")
RED = Skin("#d8472f", "#b02c26", "#7d1c1a")
GOLD = Skin("#ffe469", "#ffa62e", GOLD_EDGE)
SILVER = Skin("#f7fbff", "#b5c8e0", "#7c90ad")


def mango(skin: Skin, *face: Layers) -> Art:
    return canvas(
        *MANGO_SIZE,
        path("M128 40Q126 18 136 6", None, BARK, 11),
        path(OUTLINE, skin.edge).nudged(0, 4),
        path(OUTLINE, vertical(skin.top, skin.bottom)).nudged(0, -4),
        path("M44 104Q50 74 76 58", None, clear(WHITE, 0.65), 10),
        leaf(92, "#69c04a").rotated(8, LEFT).at(134, 22, LEFT),
        face,
    )


def crown(width: float, skin: Skin = GOLD, jewels: bool = True) -> Art:
    outline = "M26 140L10 42L60 80L100 18L140 80L190 42L174 140Z"
    tips = (circle(24, skin.top, stroke=skin.edge, thickness=5).at(*tip) for tip in CROWN_TIPS)
    stones = (circle(size, colour).at(x, 112) for x, size, colour in CROWN_JEWELS)
    return canvas(
        200,
        150,
        path(outline, vertical(skin.top, skin.bottom), skin.edge, 7),
        tips,
        stones if jewels else None,
    ).fit(width)


CROWN_TIPS = ((13, 40), (100, 16), (187, 40))
CROWN_JEWELS = ((58, 20, TEAL), (100, 30, CORAL), (142, 20, TEAL))
