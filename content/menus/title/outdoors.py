"""The outdoors behind the title and the game board, as layers that move apart."""

import math

from content.kit import *
from content.menus.brushwork import sheet, skin, spot, stroke

#: The sky is drawn at half its size; the title's intro travels down it.
SKY_SIZE = (WIDTH // 2, HEIGHT)
FAR_HEIGHT = 640
GRASS_HEIGHT = 780
#: Dark enough for the pale blue notice that stands on it.
HEDGE = "#1c5130"


def _sky() -> Art:
    width, height = SKY_SIZE
    air = rect(width, height, vertical("#3f9fe6", "#52b0ea", "#62bdee", "#7fcdf2", "#e6f6f7", HAZE))
    high_clouds = (
        scenery.cloud(size).faded(0.85).at(x, y)
        for x, y, size in ((150, 130, 230), (1110, 220, 280), (210, 690, 300), (1040, 760, 210))
    )
    sun = glow(520, "#fffbe0").holding(circle(190, clear("#fff3b0", 0.7)), circle(140, "#ffe066"))
    far_clouds = (
        scenery.cloud(size).faded(0.6).at(x, y)
        for x, y, size in ((400, 1110, 130), (640, 1200, 150), (940, 1090, 110), (1180, 1170, 140))
    )
    return air.holding(high_clouds, sun.scaled(0.8).at(500, 1265), far_clouds)


def _cloud(width: float, flip: bool = False) -> Art:
    shape = scenery.cloud(width, "#dff0fb")
    lit = shape.holding(scenery.cloud(width).nudged(0, -width * 0.035)).inside(shape)
    return lit.flipped() if flip else lit


def tree(height: float, colour: str = LEAF, fruit: str | None = None) -> Art:
    trunk = path("M90 200Q96 160 92 110H108Q104 160 112 200Z", BARK)
    boughs = stroke("M100 150L78 122M101 138L122 116", BARK, 7)
    puffs = ((50, 96, 68), (150, 96, 68), (100, 92, 76), (70, 54, 72), (130, 54, 72), (100, 38, 68))
    crown = [spot(x, y, size, darker(colour, 0.12)) for x, y, size in puffs]
    lit = [spot(x - 3, y - 5, size - 10, colour) for x, y, size in puffs]
    lights = [
        spot(x, y, size, lighter(colour, 0.16)) for x, y, size in ((82, 34, 34), (54, 62, 22))
    ]
    places = ((52, 94), (86, 70), (122, 44), (146, 90), (110, 100))
    fruits = [spot(x, y, 11, fruit) for x, y in places] if fruit else None
    return sheet(trunk, boughs, crown, lit, lights, fruits).fit(height)


def _mountain(width: float, colour: str) -> Art:
    outline = "M0 200Q50 170 84 112Q100 96 116 112Q150 170 200 200Z"
    snow = path("M60 90H140V134L120 128L110 140L99 127L86 138L78 128L60 136Z", "#f6fbff")
    flank = path("M104 90Q112 160 136 200H210V90Z", clear(INDIGO, 0.12))
    return sheet(skin(outline, colour, snow, flank)).fit(width)


def _far_land() -> Art:
    bottom, pale, near = FAR_HEIGHT, blend(GRASS, HAZE, 0.55), blend(GRASS, HAZE, 0.25)
    copse = (
        tree(size, blend(LEAF, HAZE, 0.35)).at(x, y, BOTTOM)
        for x, y, size in ((800, 545, 150), (900, 560, 110), (1150, 575, 130), (2480, 540, 170))
    )
    return canvas(
        WIDTH,
        bottom,
        _mountain(900, "#bcd9ea").at(1720, bottom - 40, BOTTOM),
        _mountain(1280, "#a3c4e2").at(2330, bottom + 30, BOTTOM),
        scenery.hills(WIDTH, bottom - 190, bottom, pale, 70, 3, seed=4),
        scenery.hills(WIDTH, bottom - 95, bottom, near, 36, 2, seed=1),
        copse,
        scenery.fence(1860, 110).at(1630, bottom, BOTTOM),
        tree(580, fruit=CORAL).at(130, bottom + 6, BOTTOM),
    )


def flower(size: float, colour: str) -> Art:
    petals = [circle(40, colour).at(x, y) for x, y in ring_points(5, 27, (50, 50))]
    return canvas(100, 100, petals, circle(30, AMBER if colour == SUN else SUN)).fit(size)


def leaf(length: float, colour: str) -> Art:
    """It points right from its stalk, which is at its LEFT."""
    blade = "M4 50C40 -4 140 0 198 50C140 100 40 104 4 50Z"
    lower = path("M4 50H198C140 100 40 104 4 50Z", darker(colour, 0.12))
    veins = "M0 50H170M50 50l26 -22M94 50l24 -19M50 50l26 22M94 50l24 19"
    return canvas(
        200, 100, path(blade, colour), lower, stroke(veins, lighter(colour, 0.25), 3)
    ).fit(length)


def _fan(x: float, y: float, length: float, colour: str, angles: range) -> Layers:
    return [leaf(length, colour).rotated(angle, LEFT).at(x, y, LEFT) for angle in angles]


def _hedge() -> Layers:
    bottom, middle = GRASS_HEIGHT, blend(HEDGE, LEAF, 0.45)
    humps = [(x, 250 + 50 * math.sin(x)) for x in range(0, WIDTH + 150, 150)]
    return [
        [circle(size, middle).at(x + 70, bottom - 105) for x, size in humps],
        [circle(size, HEDGE).at(x, bottom - 75) for x, size in humps],
        rect(WIDTH, 100, HEDGE).at(0, bottom, BOTTOM_LEFT),
        [_fan(x, bottom + 20, 330, LEAF, range(-165, -10, 30)) for x in (130, WIDTH - 130)],
        [_fan(x, bottom + 20, 190, middle, range(-150, -20, 40)) for x in (560, WIDTH - 560)],
        [
            flower(size, colour).at(side, bottom - y)
            for x, y, size, colour in (
                (330, 150, 96, PINK),
                (430, 60, 70, CREAM),
                (740, 70, 60, SUN),
            )
            for side in (x, WIDTH - x)
        ],
    ]


def _grass() -> Art:
    field = (0, 70, WIDTH, GRASS_HEIGHT - 330)
    blossoms = [flower(44, colour) for colour in (WHITE, SUN, WHITE, PINK)]
    edge = [scenery.tuft(30 + x % 17, "#a0d866").at(x, 34, BOTTOM) for x in range(40, WIDTH, 131)]
    return canvas(
        WIDTH,
        GRASS_HEIGHT,
        edge,
        scenery.hills(WIDTH, 24, GRASS_HEIGHT, vertical("#a0d866", GRASS, "#62b148"), 6, 3),
        scenery.hills(WIDTH, 330, GRASS_HEIGHT, clear(LEAF, 0.2), 50, 2, seed=2),
        scenery.scattered(scenery.tuft(62, clear(LEAF, 0.7)), 30, field, seed=1),
        scenery.scattered(blossoms, 22, field, seed=5),
        _hedge(),
    )


def _corner_leaves(width: float, height: float) -> Art:
    """A bough that hangs from the top. Its sides are whole, as a wide window shows them both."""
    deep, bright = blend(HEDGE, LEAF, 0.5), blend(LEAF, GRASS, 0.6)
    stalk, twig = width * 0.27, width * 0.5
    return canvas(
        width,
        height,
        _fan(stalk, -20, height, deep, range(42, 100, 26)),
        _fan(stalk, -20, height * 0.56, deep, range(116, 117)),
        _fan(twig, -30, width * 0.5, LEAF, range(16, 70, 26)),
        _fan(stalk, -20, height * 0.78, LEAF, range(28, 110, 26)),
        _fan(stalk, -20, stalk, LEAF, range(130, 170, 30)),
        _fan(stalk, -20, height * 0.48, bright, range(16, 130, 26)),
    )


def recipe(pack: Pack) -> None:
    pack = pack.folder("MainScene")
    pack["main_bg_sky.png"] = _sky()
    pack.add_frames("cloud_day_{}.png", (_cloud(460), _cloud(340, flip=True), _cloud(260)))
    pack["right_mountain.png"] = _far_land()
    pack["day_grass_ground.png"] = _grass()
    pack["main_leaves_left.png"] = _corner_leaves(580, 474)
    pack["main_leaves_right.png"] = _corner_leaves(500, 382).flipped()
