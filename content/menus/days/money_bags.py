"""The badges of the special course: bags that jingle."""

import math

from content.kit import *
from content.menus.courses import LITERACY, MATH, Course
from content.menus.days.fruit import MANGO_SIZE
from content.toolkit.rewards import coin

FOLDER = "MainScene/DailyScene/badge/special_course"
MIDDLE = MANGO_SIZE[0] / 2
#: Where the app writes the day's number, from the top.
NUMBER_Y = 138
SMALL_FRAMES, LARGE_FRAMES, EFFECT_FRAMES = 8, 6, 9
SACKING = "#e0b273"
BODY = "M100 66C60 86 28 128 32 176C35 216 76 226 125 226S215 216 218 176C222 128 190 86 150 66Z"
FRILL = "M102 66L78 26Q102 16 112 30Q125 12 138 30Q148 16 172 26L148 66Z"


def _bag(cloth: str, cord: str, *face: Layers) -> Art:
    edge = darker(cloth, 0.3)
    return canvas(
        *MANGO_SIZE,
        path(FRILL, darker(cloth, 0.1), edge, 4),
        path(BODY, edge).nudged(0, 6),
        path(BODY, vertical(lighter(cloth, 0.2), cloth)),
        path("M50 160Q52 130 70 110", None, clear(WHITE, 0.45), 9),
        pill(74, 18, cord).at(MIDDLE, 67),
        face,
    )


def _numbered_bag(cloth: str, cord: str) -> Art:
    return _bag(cloth, cord, pill(108, 88, "#fffdf5").at(MIDDLE, NUMBER_Y))


def _large_bag(course: Course) -> Art:
    spilt = (coin(52).at(x, 208) for x in (34, 216))
    return _bag(course.roof, SUN, coin(112).at(MIDDLE, 152), spilt)


def _jingling(bag: Art, count: int) -> list[Art]:
    turns = (math.sin(2 * math.pi * index / count) for index in range(count))
    return [bag.squashed(1 - abs(turn) * 0.08, 1).leaning(5 * turn) for turn in turns]


def _twinkles(index: int) -> Art:
    places = ((40, 60), (206, 44), (222, 130), (26, 140), (168, 96))
    phases = ((index / EFFECT_FRAMES + order / len(places)) % 1 for order in range(len(places)))
    stars = (
        sparkle(8 + 44 * math.sin(math.pi * phase), "#fffbe0").at(*place)
        for place, phase in zip(places, phases)
    )
    return canvas(*MANGO_SIZE, stars)


def recipe(pack: Pack) -> None:
    sheets = {
        "small-money-bag": _jingling(_numbered_bag(SACKING, CORAL), SMALL_FRAMES),
        "large-money-bag": _jingling(_large_bag(LITERACY), LARGE_FRAMES),
        "large-money-bag_math": _jingling(_large_bag(MATH), LARGE_FRAMES),
        "large-money-bag_effect": [_twinkles(index) for index in range(EFFECT_FRAMES)],
    }
    for name, poses in sheets.items():
        frames = {f"sc_badge_{name}_{n:02}.png": pose for n, pose in enumerate(poses, 1)}
        add_sprite_sheet(pack, f"{FOLDER}/sc_badge_{name}.plist", frames)

    pack = pack.folder(FOLDER)
    pack["sc_badge_future.png"] = _numbered_bag("#a9bba4", "#6f8470")
    pack["sc_badge_large-money-bag_bg-effect.png"] = glow(440, SUN).holding(rays(440, CREAM))
