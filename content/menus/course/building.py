"""The coop from inside: its frame of rooms, its roof, and what each room is fitted with."""

from dataclasses import dataclass

from content.kit import *
from content.menus.courses import BOTH_COURSES, Course
from content.menus.title.outdoors import flower, tree

#: Wide enough to fill a window of 2:1.
FULL_WIDTH = 3600
ROOF_WIDTH = 2900
#: Above the background; the guide's close-up shows this much in a narrow window.
ROOF_RISE = 160
ROWS = 3
WALLPAPERS = ("#c4e8f7", "#fdd9c9", "#d6efc2", "#e5d9f5", "#ffe9ae", "#c5ece4", "#fbd7e3")
TOYS = "teddy-bear soccer-ball books potted-plant drum balloon kite abacus artist-palette".split()
FLOOR_DEPTH = 96
GLOW = "#fff6c8"


@dataclass(frozen=True)
class Plan:
    """Where the app puts the rooms. Heights count up from the ground."""

    columns: int
    room: tuple[int, int]
    floor: int  #: of the lowest row
    inside: tuple[int, int]  #: the hollow of a room
    sill: int  #: from a room's bottom to its hollow
    roof_overlap: int

    @property
    def eaves(self) -> int:
        return self.floor + ROWS * self.room[1] - 6

    @property
    def height(self) -> int:
        return self.eaves + self.roof_overlap


TWELVE_ROOMS = Plan(4, (644, 544), 0, (596, 494), 45, 250)
NINE_ROOMS = Plan(3, (810, 532), 36, (766, 488), 22, 270)
CORNER = 30


def _wallpaper(width: float, height: float, number: int) -> Art:
    colour = WALLPAPERS[number % len(WALLPAPERS)]
    pale = lighter(colour, 0.4)
    stripes = [rect(30, height, pale).at(x, 0, TOP) for x in range(34, int(width), 66)]
    dots = [
        circle(22, pale).at(x + y % 120 * 0.6, y)
        for x in range(10, int(width), 72)
        for y in range(0, int(height), 60)
    ]
    return rect(width, height, colour).holding(dots if number % 2 else stripes)


def _porthole(number: int) -> Art:
    view = rect(120, 120, vertical(SKY, HAZE)).holding(
        scenery.cloud(64).at(40 + number % 3 * 20, 44),
        ellipse(190, 80, GRASS).at(20 + number % 2 * 80, 122),
    )
    bars = rect(8, 116, CREAM), rect(116, 8, CREAM)
    return canvas(132, 132, view.rounded(60), bars, circle(132, None, stroke=CREAM, thickness=12))


def _shelf(number: int) -> Art:
    toy = emoji(TOYS[number % len(TOYS)], 74).trimmed().at(55, 76, BOTTOM)
    return canvas(110, 90, toy, slab(110, 14, WOOD).at(55, 90, BOTTOM))


def _hollow(plan: Plan, number: int) -> Art:
    width, height = plan.inside
    floor = scenery.boards(width, FLOOR_DEPTH, lighter(WOOD, 0.3), 3)
    return (
        _wallpaper(width, height, number)
        .holding(
            _porthole(number).at(width - 100, 130),
            _shelf(number).at(76, 220),
            floor.at(0, height, BOTTOM_LEFT),
            rect(width, 16, CREAM).at(0, height - FLOOR_DEPTH, BOTTOM_LEFT),
            rect(width, 50, vertical(clear(INK, 0.22), clear(INK))).at(0, 0, TOP_LEFT),
            rect(width, height, None, CORNER, clear(INK, 0.16), 8),
        )
        .rounded(CORNER)
    )


def _building(plan: Plan) -> Art:
    (room_width, room_height), ground = plan.room, plan.height
    left = (FULL_WIDTH - plan.columns * room_width) / 2
    wall_width = plan.columns * room_width + 64
    hollows = [
        _hollow(plan, number).at(
            left + (number % plan.columns + 0.5) * room_width,
            ground - plan.floor - (ROWS - 1 - number // plan.columns) * room_height - plan.sill,
            BOTTOM,
        )
        for number in range(ROWS * plan.columns)
    ]
    beam = plank(wall_width + 36, 48, darker(WOOD, 0.08))
    beams = [
        beam.at(FULL_WIDTH / 2, ground - plan.floor - storey * room_height - plan.sill, TOP)
        for storey in range(ROWS)
    ]
    return scenery.sky(FULL_WIDTH, ground).holding(
        scenery.cloud(330).at(210, 420),
        scenery.cloud(280).at(FULL_WIDTH - 250, 640),
        scenery.land(FULL_WIDTH, ground, 0.74),
        standing(tree(640, fruit=CORAL), 200, ground - 260),
        standing(tree(520, fruit=AMBER), FULL_WIDTH - 220, ground - 300),
        [flower(64, colour).at(x, ground - 110) for x, colour in ((330, PINK), (3290, WHITE))],
        rect(wall_width, plan.eaves + 40, WOOD).at(FULL_WIDTH / 2, ground, BOTTOM),
        hollows,
        beams,
    )


def _roof(plan: Plan, course: Course) -> Art:
    height, tile, slope = plan.roof_overlap + ROOF_RISE, 116, 200
    courses_of_tiles = [
        slab(tile - 4, 130, lighter(course.roof, 0.07 * (index % 2)), radius=50, depth=9).at(
            (index + tier % 2 / 2) * tile, height - tier * 62, BOTTOM
        )
        for tier in range(height // 62 + 1)
        for index in range(ROOF_WIDTH // tile + 1)
    ]
    outline = polygon(
        [(slope, 0), (ROOF_WIDTH - slope, 0), (ROOF_WIDTH, height), (0, height)], WHITE
    )
    under = rect(ROOF_WIDTH, height - 26, darker(course.roof, 0.35)).at(0, 0, TOP_LEFT)
    gable = line([(slope, 0), (18, height - 20)], darker(course.roof, 0.35), 38)
    gables = canvas(ROOF_WIDTH, height, gable)
    tiled = canvas(ROOF_WIDTH, height, under, courses_of_tiles).inside(outline)
    return tiled.holding(gables, gables.flipped())


def _lamp(lit: bool) -> Art:
    metal = TEAL if lit else "#39466b"
    return canvas(
        120,
        96,
        line([(60, 0), (60, 30)], INK, 6),
        circle(40, "#fffbe0" if lit else "#6d7594").at(60, 72),
        path("M8 70Q14 22 60 22Q106 22 112 70Z", metal, darker(metal, 0.2), 5),
    )


def _light(plan: Plan) -> Art:
    width, height = plan.inside
    middle = width / 2
    beam = [(middle - 50, 70), (middle + 50, 70), (middle + 270, height), (middle - 270, height)]
    cone = polygon(beam, vertical(*(clear(GLOW, opacity) for opacity in (0.6, 0.1, 0.04, 0.02, 0))))
    return canvas(
        width, height, cone, glow(190, GLOW, 120).at(middle, 80), _lamp(True).at(middle, 0, TOP)
    )


def _shade(plan: Plan) -> Art:
    width, height = plan.inside
    return rect(width, height, clear(NIGHT, 0.62), CORNER).holding(
        _lamp(False).at(width / 2, 0, TOP)
    )


def _straw_nest(width: float) -> Art:
    straw = "#eebd55"
    wisps = [
        curve([(x, y), (x + 34, y + 9), (x + 70, y + 3 * (x % 5) - 4)], colour, 6)
        for y, start, colour in ((84, 34, lighter(straw, 0.4)), (102, 74, darker(straw, 0.25)))
        for x in range(start, 350 - start // 2, 53)
    ]
    stray = (
        [(30, 60), (6, 38)],
        [(44, 44), (30, 18)],
        [(392, 58), (416, 40)],
        [(376, 42), (388, 18)],
    )
    return canvas(
        420,
        130,
        shadow(420, 50).at(210, 104),
        (line(points, straw, 7) for points in stray),
        path("M16 62Q30 126 210 126Q390 126 404 62Z", darker(straw, 0.1)),
        ellipse(392, 76, straw).at(210, 60),
        ellipse(322, 46, darker(straw, 0.28)).at(210, 60),
        wisps,
    ).fit(width)


def _sand_bed(width: float) -> Art:
    stones = [
        ellipse(size, size * 0.62, blend(STONE, colour, 0.25))
        .holding(ellipse(size * 0.45, size * 0.16, clear(WHITE, 0.35)).at(size * 0.42, size * 0.16))
        .at(x, y)
        for x, y, size, colour in (
            (42, 80, 70, WATER),
            (378, 80, 72, BARK),
            (102, 99, 70, BARK),
            (318, 99, 68, WHITE),
            (172, 106, 72, WHITE),
            (246, 106, 76, WATER),
        )
    ]
    ferns = [scenery.tuft(70).at(x, 70, BOTTOM) for x in (44, 376)]
    bed = ellipse(380, 84, SAND).holding(ellipse(300, 50, darker(SAND, 0.08)))
    return canvas(420, 130, shadow(420, 50).at(210, 104), ferns, bed.at(210, 66), stones).fit(width)


def _podium(course: Course) -> Art:
    drum = path("M14 36V92Q210 140 406 92V36Z", course.board)
    stars = [star(34).at(x, 92 - abs(x - 210) ** 2 / 1500) for x in range(70, 351, 70)]
    top = ellipse(400, 64, SUN).holding(ellipse(364, 48, CREAM))
    return canvas(420, 124, shadow(420, 44).at(210, 100), drum, stars, top.at(210, 36))


def _number_panel(course: Course, width: float) -> Art:
    cords = [line([(x, 0), (x, 30)], INK, 5) for x in (width * 0.25, width * 0.75)]
    board = slab(
        width, 108, course.board, rect(width - 16, 86, None, 16, lighter(course.board, 0.25), 3)
    )
    return canvas(width, 140, cords, board.at(0, 24, TOP_LEFT))


def recipe(pack: Pack) -> None:
    pack = pack.folder("CoopScene")
    pack["coop-bg.png"] = _building(TWELVE_ROOMS)
    pack["coop-light.png"] = _light(TWELVE_ROOMS)
    pack["coop-shade.png"] = _shade(TWELVE_ROOMS)
    pack["coop_bg.jpg"] = _building(NINE_ROOMS)
    pack["coop_cell_light.png"] = _light(NINE_ROOMS)
    pack["coop_cell_shade.png"] = _shade(NINE_ROOMS)
    pack["coop_egg_shadow.png"] = shadow(190, 40, 0.3)
    pack["coop_bird_shadow.png"] = canvas(400, 44, shadow(250, 38))
    for course, nest in zip(BOTH_COURSES, (_straw_nest, _sand_bed)):
        name = course.name
        pack[f"coop_woodpanel_title_{name}.png"] = panel(640, 150, AMBER, paper=course.board)
        pack[f"coop-roof-{name}.png"] = _roof(TWELVE_ROOMS, course)
        pack[f"coop-woodpanel-level-{name}.png"] = _number_panel(course, 112)
        pack[f"coop-slot-bottom-{name}.png"] = nest(420)
        pack[f"coop-slot-bottom-{name}-special.png"] = _podium(course)
        pack[f"coop_roof_{name}.png"] = _roof(NINE_ROOMS, course)
        pack[f"coop_woodpanel_level_{name}.png"] = _number_panel(course, 136)
        pack[f"coop_slot_bottom_{name}.png"] = nest(500)
