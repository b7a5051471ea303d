"""The game-select board's signs and the frames of its icons, and the lawn behind the choosers."""

from content.kit import *
from content.menus.courses import BOTH_COURSES
from content.menus.days.free_choice import CUPBOARD
from content.menus.days.fruit import crown
from content.menus.days.orchard import hanging_sign
from content.menus.title.outdoors import flower
from content.toolkit.menu_pictures import ICON_SIZE
from content.toolkit.rewards import coin

#: The frame's box; the app puts the level's circle in its lower right corner.
FRAME_SIZE = 288
RIM = 270
#: Dark enough for white lettering.
LEVEL_COLOUR = "#c93d33"
LAWN = "#3f8440"


def _frame(colour: str, *trimmings: Layers) -> Art:
    edge = circle(RIM, None, stroke=darker(colour, 0.25), thickness=16).nudged(0, 8)
    rim = circle(RIM, None, stroke=colour, thickness=18)
    return canvas(FRAME_SIZE, FRAME_SIZE, edge, rim, trimmings)


def _quiz_frame() -> Art:
    centre = (FRAME_SIZE / 2, FRAME_SIZE / 2)
    beads = (circle(10, WHITE).at(*place) for place in ring_points(18, RIM / 2 - 9, centre))
    return _frame(SUN, beads, crown(92).rotated(-32).at(58, 46))


def _cover(colour: str, sign: Art) -> Art:
    return circle(ICON_SIZE - 14, clear(colour, 0.72)).holding(sign)


def _level_circle() -> Art:
    """Wide enough for two digits. It lies low in its picture, as the app's number does."""
    return canvas(114, 126, circle(114, LEVEL_COLOUR, stroke=CREAM, thickness=7).at(57, 69))


def _day_tag() -> Art:
    """Its left end lies behind the course's sign, and the number stands right of its middle."""
    face = rect(150, 82, CUPBOARD, 22).nudged(4, 0)
    tag = slab(186, 114, WOOD, face, radius=34, depth=8)
    return canvas(186, 130, tag.at(0, 16, TOP_LEFT))


def _lawn() -> Art:
    """Seen from above."""
    whole = (0, 0, WIDTH, HEIGHT)
    patches = [glow(900, clear(shade, 1), 620).faded(0.25) for shade in (LEAF, "#2f6f3a")]
    daisies = [flower(46, colour).faded(0.3) for colour in (WHITE, SUN)]
    return rect(WIDTH, HEIGHT, LAWN).holding(
        scenery.scattered(patches, 14, whole, seed=1),
        scenery.scattered(scenery.tuft(70, darker(LAWN, 0.14)), 70, whole, seed=2),
        scenery.scattered(daisies, 20, whole, seed=3),
    )


def recipe(pack: Pack) -> None:
    scene = pack.folder("MainScene")
    for course in BOTH_COURSES:
        scene[f"panel_{course.subject}.png"] = hanging_sign(670, 170, 23, course.board)
    scene["panel_day.png"] = _day_tag()
    scene["character_shadow.png"] = shadow(400, 80)
    scene["bg_ground.jpg"] = _lawn()

    icons = pack.folder("icons")
    icons["game_icon_frame.png"] = _frame(CREAM)
    icons["game_icon_frame_EggQuiz.png"] = _quiz_frame()
    # Behind an icon it is its shadow, and in front of a pressed one its shade.
    icons["game_icon_frame_shadow.png"] = canvas(
        FRAME_SIZE, FRAME_SIZE, circle(RIM + 8, clear(INK, 0.55)).nudged(0, 5)
    )
    icons["gameicon_frame_shadow.png"] = circle(ICON_SIZE, darker(INDIGO, 0.15))
    icons["game_level_circle.png"] = _level_circle()
    icons["game_icon_frame_completed.png"] = _cover("#1f7a35", symbol("tick", 130))
    icons["game_icon_frame_block.png"] = _cover(INK, symbol("lock", 110, SAND))
    icons["game_icon_frame_completed_coin.png"] = coin(190)
