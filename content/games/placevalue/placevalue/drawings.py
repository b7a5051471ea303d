"""Place value's setting: three glass tanks on a meadow under a pipe, and drops of water worth a
hundred, ten and one, each its own size."""

from content.kit import *

GLASS = "#dff3fb"
RIM = "#7fb7cf"
PIPE = "#8c9aa6"
PLATE = "#26305f"
WATER_LIGHT = "#8fd8f5"
WATER_DARK = "#2f8fd0"

#: The tanks' widths, and the height that they stand from the pipe down to the land.
TANK_WIDTHS = {"hundreds": 1230, "tens": 780, "ones": 280}
TANK_HEIGHT = 1050
#: The hit areas: each holds every slot of its tank, and ends above the drops on the land.
AREAS = {"hundreds": (1130, 620), "tens": (720, 400), "ones": (220, 680)}
#: The plates are a third larger than their digits' places first asked, as their digits are.
PLATES = {"hundreds": 273, "tens": 200, "ones": 133}
PLATE_HEIGHT = 146
#: Drops: a hundred is a big drop, a ten a tall one, a one a small one. The ones stand in a column
#: 58 apart, and a one is lower by a gap that tells two apart; it is as wide as keeps it in the
#: middle of its glass, 90 from the glass's left side, where its column stands.
DROPS = {"hundred": (190, 190), "ten": (60, 170), "one": (100, 48)}
# A one waiting on the land is drawn larger than in its narrow tank, so that a child sees it and
# can take it in any window.
LAND_DROPS = DROPS | {"one": (110, 86)}
ANSWER_BOX = (330, 170)  # three digits of 160 at 90 apart, clear of the frame
PIPE_HEIGHT = 90
#: From the tank picture's top: below the band of the tank's title.
GLEAM_TOP = 300


def sky() -> Art:
    return scenery.sky(3200, 1800)


#: Wider than the board, so that the land and the pipe reach the edges of a wide screen, and the
#: land deeper than its top's height, for a screen of another shape.
SCENERY_WIDTH = 3600
LAND_HEIGHT = 720


def land() -> Art:
    return canvas(
        SCENERY_WIDTH,
        LAND_HEIGHT,
        rect(SCENERY_WIDTH, LAND_HEIGHT, vertical(GRASS, darker(GRASS, 0.25))),
        rect(SCENERY_WIDTH, 24, lighter(GRASS, 0.25)),
        scenery.scattered(scenery.tuft(60), 20, (40, 60, SCENERY_WIDTH - 40, 420), seed=4),
    )


def bush() -> Art:
    return scenery.bush(360)


def cloud(index: int) -> Art:
    return scenery.cloud((520, 380, 300)[index])


def tank(name: str) -> Art:
    """Glass that the pipe shows through at its top, with water lines on the glass."""
    width, height = TANK_WIDTHS[name], TANK_HEIGHT
    glass = rect(width, height - 60, clear(GLASS, 0.55), 36, RIM, 12).at(0, 60, TOP_LEFT)
    base = rect(width + 0, 40, darker(RIM, 0.2), 16).at(width / 2, height, BOTTOM)
    # The gleam starts below the tank's title, which in the narrow ones tank lay on it.
    gleam = rect(18, height - GLEAM_TOP - 120, clear(WHITE, 0.6), 9).at(40, GLEAM_TOP, TOP_LEFT)
    marks = (rect(40, 8, clear(RIM, 0.8), 4).at(width - 30, y, RIGHT) for y in range(300, 960, 110))
    return canvas(width, height, glass, base, gleam, marks)


def area(name: str) -> Art:
    """The glow that shows that a drop would go in."""
    width, height = AREAS[name]
    return rect(width, height, clear(SUN, 0.28), 30, clear(SUN, 0.9), 8)


def plate(name: str) -> Art:
    return rect(PLATES[name], PLATE_HEIGHT, PLATE, 24, lighter(PLATE, 0.3), 6)


def pipe() -> Art:
    return canvas(
        SCENERY_WIDTH,
        PIPE_HEIGHT,
        rect(SCENERY_WIDTH, 64, vertical(lighter(PIPE, 0.35), PIPE, darker(PIPE, 0.2)), 0).at(
            0, 12, TOP_LEFT
        ),
        (
            rect(26, PIPE_HEIGHT, darker(PIPE, 0.15), 6).at(x, 0, TOP)
            for x in range(240, SCENERY_WIDTH, 420)
        ),
    )


def answer_pipe() -> Art:
    """The end of the pipe, which the answer box hangs on."""
    return canvas(330, 200, rect(330, 200, vertical(lighter(PIPE, 0.35), PIPE), 40))


def answer_box() -> Art:
    """Dark like the tanks' plates, so that the greyed number to make reads on it."""
    return rect(*ANSWER_BOX, PLATE, 30, lighter(PLATE, 0.3), 10)


def _drop_shape(width: float, height: float, fill: object) -> Art:
    return canvas(
        width,
        height,
        path(
            f"M{width / 2} 0C{width * 0.9} {height * 0.45} {width} {height * 0.6} {width} "
            f"{height * 0.68}A{width / 2} {height * 0.32} 0 0 1 0 {height * 0.68}C0 {height * 0.6} "
            f"{width * 0.1} {height * 0.45} {width / 2} 0Z",
            fill,
        ),
    )


def drop(kind: str, on_land: bool) -> Art:
    width, height = (LAND_DROPS if on_land else DROPS)[kind]
    body = _drop_shape(width, height, vertical(WATER_LIGHT, WATER_DARK))
    gleam = ellipse(width * 0.22, height * 0.22, clear(WHITE, 0.8)).at(width * 0.36, height * 0.6)
    rim = _drop_shape(width, height, None) if on_land else None
    return canvas(width, height, body, gleam, rim)


def drop_shadow(kind: str, on_land: bool) -> Art:
    width, height = (LAND_DROPS if on_land else DROPS)[kind]
    return canvas(
        width, height, shadow(width * 0.9, height * 0.2, 0.3).at(width / 2, height * 0.95)
    )


def indication() -> Art:
    """The sign over a held drop, of the change that it would make; its text is 80 high. It is
    narrower than the ones tank within its rims, where a carried ten shows it."""
    return rect(230, 120, clear(PLATE, 0.9), 60)


def splash(frame: int) -> Art:
    """A ring of water that spreads and fades as a drop is taken away."""
    size = 60 + 40 * frame
    ring = circle(size, None, stroke=clear(WATER_LIGHT, 1 - frame * 0.18), thickness=14 - 2 * frame)
    drops = (
        circle(18, clear(WATER_DARK, 1 - frame * 0.18)).at(130 + size / 2 * dx, 130 + size / 2 * dy)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7))
    )
    return canvas(260, 260, ring.at(130, 130), drops)


def icon_motif() -> list[Art]:
    return [
        drop("hundred", True).scaled(0.6).at(90, 130),
        drop("ten", True).scaled(0.8).at(160, 130),
        drop("one", True).scaled(0.9).at(200, 160),
    ]
