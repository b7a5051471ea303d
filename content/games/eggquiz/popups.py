"""The pictures of the result popups."""

from content.kit import *
from content.menus.courses import BOTH_COURSES
from content.menus.creatures import CHEERING, Pose, creature_of, egg, portrait
from content.menus.creatures.fish_bowl import FishBowl

LEVELS = range(11)
WINDOW_SIZE = (1600, 1540)  # wide enough for the longest message at the least size of text
BOARD_TOP = 300
GLOW_SIZE = 1200
DARK_RED, DARK_GREEN = "#b23a30", "#2f7a3a"  # dark enough for cream lettering
DOWNCAST = Pose(stretch=-0.05, nod=14)
#: The ribbon's pictures are centred on the egg, and its band lies this far below that.
RIBBON_DROP = 215


def window() -> Art:
    """A board that hangs from the top of the screen."""
    width, height = WINDOW_SIZE
    ropes = (line([(x, 0), (x, BOARD_TOP + 20)], SAND, 18) for x in (200, width - 200))
    board = panel(width, height - BOARD_TOP).at(width / 2, height, BOTTOM)
    return canvas(width, height, ropes, board)


def on_ground(art: Art, size: float) -> Art:
    return canvas(size + 120, size + 60, standing(art.fit(size), size / 2 + 60, size + 10))


def sleeping_egg(course: str, level: int) -> Art:
    """Not ready to hatch."""
    snores = (text("z", size, INDIGO).at(x, y) for x, y, size in ((490, 130, 80), (545, 60, 110)))
    return on_ground(egg(course, level), 480).holding(snores)


def cheering(course: str, level: int) -> Art:
    """High in its picture, because the headline stands just below the middle."""
    figure = portrait(creature_of(course, level), 620, CHEERING, crowned=True)
    return canvas(640, 900, figure.at(320, 630, BOTTOM))


def ribbon_part(band: Art) -> Art:
    return canvas(900, 640, band.at(450, 320 + RIBBON_DROP))


def confetti(number: int) -> Art:
    colour = RAINBOW[number]
    streamer = canvas(60, 30, curve([(6, 22), (22, 8), (38, 22), (54, 8)], colour, 10))
    return (rect(48, 26, colour, 5), circle(34, colour), star(50, colour), streamer)[number % 4]


def bowl(size: float) -> Art:
    return FishBowl.holding().trimmed().fit(size)


def winning_bowl() -> Art:
    """The reward is shown 368 from the top. The plaque of the cream text, 775 from the top, is a
    picture of its own, as it comes with the text: while a perfect score spins, it would wait empty.
    """
    return canvas(1140, 900, bowl(690).at(570, 690, BOTTOM))


def winning_plaque() -> Art:
    return plank(1140, 200, darker(BARK, 0.35))


def waiting_bowl() -> Art:
    """Its sand ends 35 above the picture's foot, clear of the message below it."""
    return canvas(640, 600, bowl(560).at(320, 565, BOTTOM))


def buttons() -> dict[str, Art]:
    found = {}
    for name, pressed in (("normal", False), ("active", True)):
        found |= {
            f"popup_window_check_{name}": button(200, "tick", LEAF, pressed),
            f"pretest_button_back_{name}": button(200, "left", AMBER, pressed),
            f"popup_button_test_exit_{name}": slab(760, 160, DARK_RED, pressed=pressed),
            f"popup_button_test_backtotest_{name}": slab(760, 160, DARK_GREEN, pressed=pressed),
        }
    return found


def eggs_and_creatures() -> dict[str, Art]:
    found = {}
    for course in BOTH_COURSES:
        letter, subject = course.letter, course.subject
        kind = "bird" if letter == "L" else "reptile"
        for level in LEVELS:
            downcast = portrait(creature_of(letter, level), 500, DOWNCAST)
            found |= {
                f"popup_egg_{subject}_{level}": egg(letter, level).fit(500),
                f"pretest_fail_{subject}{level}": sleeping_egg(letter, level),
                f"popup_{subject}{level}_window_{kind}": cheering(letter, level),
                f"endtest_fail_{subject}_{level}": on_ground(downcast, 500),
            }
    return found


def drawings() -> dict[str, Art]:
    return {
        "popup_window_bg": window(),
        "popup_window_glow": glow(GLOW_SIZE * 0.6, lighter(SUN, 0.6)).faded(0.6),
        "popup_window_glow_toleft": rays(GLOW_SIZE, SUN, 12).faded(0.3),
        "popup_window_glow_toright": rays(GLOW_SIZE * 0.8, WHITE, 8).faded(0.2),
        "popup_window_ribbon_back": ribbon_part(ribbon(900, 170, DARK_RED).nudged(0, 17)),
        "popup_window_ribbon_front": ribbon_part(rect(700, 136, DARK_RED, 11)),
        "pretest_image_fishbowl_result_01": winning_bowl(),
        "pretest_image_fishbowl_result_plaque": winning_plaque(),
        "pretest_image_fishbowl_result_02_colour": waiting_bowl(),
        "pretest_image_fishbowl_result_02": waiting_bowl().greyed(0.15),
        **{f"popup_effect_confetti_{number}": confetti(number) for number in range(1, 9)},
        **buttons(),
        **eggs_and_creatures(),
    }
