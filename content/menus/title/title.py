"""The title screen's logo, coops and controls."""

from content.app.splash import SCHOOL_NAMES
from content.kit import *
from content.menus.courses import BOTH_COURSES, Course
from content.menus.creatures import CHEERING, creature_of, egg, portrait
from content.menus.title.outdoors import flower, leaf

COOP_SIZE = (540, 660)
#: Where the grass begins to hide the coop, from its top.
COOP_GROUND = 540
SIGN_COLOURS = ("#c93d33", "#1c8177", INDIGO)

HIGHLIGHT_SIZE = (1100, 1000)
#: The point of the highlight that the app lays on the coop's middle.
HIGHLIGHT_CENTRE = (660, 460)


def _coop(course: Course) -> Art:
    middle, wall = COOP_SIZE[0] / 2, course.wall
    front = polygon([(64, 240), (middle, 50), (476, 240), (476, 600), (64, 600)], wall)
    seams = [line([(x, 0), (x, 600)], darker(wall, 0.12), 4) for x in range(115, 460, 52)]
    eaves = [(34, 250), (middle, 36), (506, 250)]
    under_eaves = line(eaves, clear(INK, 0.18), 64).moved(0, 22)
    boards = canvas(*COOP_SIZE, front, seams, under_eaves).inside(front)
    doorway = path(
        f"M170 {COOP_GROUND + 20}V430A100 100 0 0 1 370 430V{COOP_GROUND + 20}Z", INK, CREAM, 16
    )
    signs = row((text(sign, 104, colour) for sign, colour in zip(course.signs, SIGN_COLOURS)), 6)
    host = portrait(creature_of(course.letter, 0), 176).trimmed()
    shrub = scenery.bush(130).holding(flower(28, CREAM).at(40, 34), flower(24, PINK).at(88, 26))
    return canvas(
        *COOP_SIZE,
        boards,
        line([(x, y + 10) for x, y in eaves], darker(course.roof, 0.28), 62),
        line(eaves, course.roof, 58),
        line([(60, 210), (middle - 30, 46)], lighter(course.roof, 0.3), 8),
        circle(54, INK, stroke=CREAM, thickness=9).at(middle, 140),
        slab(280, 130, CREAM, signs).at(middle, 248),
        doorway,
        host.at(middle, COOP_GROUND - 4, BOTTOM),
        (shrub.at(x, COOP_GROUND + 6, BOTTOM) for x in (76, 464)),
    )


def _highlight() -> Art:
    """A halo that leaves the coop itself clear, and a hand that points at its door."""
    x, y = HIGHLIGHT_CENTRE
    light = "#fff7c2"
    halo = radial(*(clear(light, opacity) for opacity in (0, 0, 0, 0.1, 1, 0.45, 0)))
    twinkles = (
        sparkle(size).at(*place)
        for size, place in zip((90, 56, 76, 50, 84, 60, 70), ring_points(7, 340, (x, y - 40), 12))
    )
    pointer = hand(280).outlined(8).rotated(48, FINGERTIP).at(x - 84, y + 130, FINGERTIP)
    return canvas(*HIGHLIGHT_SIZE, circle(860, halo).at(x, y - 30), twinkles, pointer)


def _exit_sign(pressed: bool) -> Art:
    """An arrow that leaves by an open door."""
    colour = darker(WOOD, 0.2) if pressed else WOOD
    doorway = rect(84, 128, INK, 10, CREAM, 9)
    door = polygon([(78, 8), (118, -4), (118, 132), (78, 120)], CORAL, 4), circle(11, SUN).at(
        108, 66
    )
    way_out = row([symbol("left", 92, CREAM), group(doorway.at(0, 0, TOP_LEFT), door)], 8)
    return sign(300, 460, way_out, colour=colour, post=0.56)


def _logo(name: str) -> Art:
    width, height = 1900, 900
    guests = (("L", 3, 330, 330), ("M", 6, 630, 310), ("M", 1, 1260, 290), ("L", 5, 1580, 350))
    sitting = [
        portrait(creature_of(course, level), size).trimmed().at(x, 448, BOTTOM)
        for course, level, x, size in guests
    ]
    chick = portrait(creature_of("L", 0), 390, CHEERING).trimmed().at(width / 2, 448, BOTTOM)
    sprigs = [
        leaf(220, LEAF).rotated(turn + spread, LEFT).at(x, 640, LEFT)
        for x, turn in ((220, 180), (width - 220, 0))
        for spread in (-38, 0, 38)
    ]
    board = panel(1600, 380, WOOD, text(name, 210, max_width=1360)).at(width / 2, 440, TOP)
    eggs = [
        egg(course, level).fit(170).rotated(tilt).at(x, 800)
        for course, level, x, tilt in (("L", 5, 210, -14), ("M", 3, 1690, 14))
    ]
    return canvas(width, height, sprigs, board, sitting, chick, eggs)


def recipe(pack: Pack) -> None:
    for language, name in SCHOOL_NAMES.items():
        pack[f"System/logo_{language}.png"] = _logo(name)
    pack = pack.folder("MainScene")
    for course in BOTH_COURSES:
        pack[f"main_coop_{course.name}.png"] = _coop(course)
    pack["coop_highlight_02.png"] = _highlight()
    pack["mainscreen_exitbutton_normal.png"] = _exit_sign(pressed=False)
    pack["mainscreen_exitbutton_active.png"] = _exit_sign(pressed=True)
    pack["for-manager_board.png"] = panel(600, 400, WOOD)
    pack["for-manager_button_normal.png"] = slab(440, 140, SUN, depth=14)
    pack["for-manager_button_touch.png"] = slab(440, 140, SUN, depth=14, pressed=True)
