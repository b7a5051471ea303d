"""The mango shop's pictures: the shop with its counter, crates of ten and their lids, mangoes
lying across or upright, the tray for what is taken away, and the cards and blanks of the sum."""

from content.kit import *

BUNTING_CLEAR = 260  # from the corner to the first flag, past the back arrow
BUNTING_TOP = 8  # of the string at the corner
BUNTING_SAG = 0.03  # how far the string falls for each pixel across
#: A flag's width and depth, and the step from one flag to the next. The lowest tip stays above the
#: tray's plate and the closed crates of the top row, which stand 140 below the window's top.
FLAG = (100, 90)
FLAG_STEP = 120

#: A mango's place, lying (across) and standing (upright); the crates follow from them.
SLOT = {True: (150, 160), False: (160, 150)}
COUNTER = "#4a3428"  # the sentence is written on it in amber
CRATE = "#c98b4e"
LID = "#e0b271"
#: The ten on a closed crate's lid, in a picture 160 high.
LID_NUMBER_SIZE = 140
CARD = (240, 300)
BLANK = (200, 250)
#: The tray's plate, which the game lays by its left edge 600 left of its boxes' middle: as wide as
#: puts them in its middle. It stops above the counter.
PLATE = (1200, 900)
#: How much higher the plate reaches than its middle alone would let it, so that the place for a
#: ten, which stands above the tray's box, lies on it; the picture is as much taller below, clear.
PLATE_RISE = 60
#: The outline and the ten of the place for a ten, dark enough on the plate to be seen at once.
TEN_GUIDE = darker(SAND, 0.75)
MANGO_TURNS = (-12, 8, -4, 14, 0, -16, 10, 4, -8, 18)


def crate_size(horizontal: bool) -> tuple[float, float]:
    w, h = SLOT[horizontal]
    if horizontal:
        return 5 * (w - 3) + 3 + 36, 29 + 2 * h + 21
    return 2 * w + 38, 21 + 5 * (h - 3) + 3 + 21


def shop() -> Art:
    wall = scenery.room(wall="#fbe2b6")
    counter = rect(WIDTH, 720, COUNTER).holding(
        rect(WIDTH, 40, darker(COUNTER, 0.3)).at(0, 0, TOP_LEFT),
        grain(WIDTH, 680, COUNTER, 3).at(0, 40, TOP_LEFT),
    )
    return wall.holding(counter.at(0, HEIGHT, BOTTOM_LEFT))


def bunting(flip: bool = False) -> Art:
    """A string of flags from a top corner; the first flag hangs clear of the back arrow there, and
    all end above what stands in the shop."""
    colours = (CORAL, SUN, GRASS, SKY, PLUM)
    width = BUNTING_CLEAR + len(colours) * FLAG_STEP + 40
    flag_width, flag_depth = FLAG

    def on_string(x: float, below: float = 0) -> tuple[float, float]:
        return x, BUNTING_TOP + x * BUNTING_SAG + below

    flags = [
        polygon(
            [on_string(x), on_string(x + flag_width), on_string(x + flag_width / 2, flag_depth)],
            colour,
        )
        for x, colour in zip(range(BUNTING_CLEAR, width, FLAG_STEP), colours)
    ]
    string = line([on_string(0), on_string(width)], INK, 6)
    lowest = max(flag.point(BOTTOM)[1] for flag in flags)
    art = canvas(width, lowest + 2, group(string, flags))
    return art.flipped() if flip else art


def crate(horizontal: bool) -> Art:
    width, height = crate_size(horizontal)
    return slab(
        width, height, CRATE, rect(width - 30, height - 40, darker(CRATE, 0.2), 20), radius=28
    )


def ten_guide(horizontal: bool) -> Art:
    width, height = crate_size(horizontal)
    outline = rect(
        width - 12, height - 12, clear(TEN_GUIDE, 0.12), 28, stroke=TEN_GUIDE, thickness=8, dash=26
    )
    return canvas(width, height, outline, text("10", 140, TEN_GUIDE))


def lid(horizontal: bool) -> Art:
    width, height = crate_size(horizontal)
    slats = (
        rect(width - 30, 14, darker(LID, 0.12), 6).at(width / 2, height * share)
        for share in (0.25, 0.5, 0.75)
    )
    return canvas(width, height, slab(width, height, LID, radius=28), slats)


def lid_number() -> Art:
    """The ten stamped on a closed crate, in ink straight on the lid's wood, where it stands at
    5.9:1: on a plate of its own, the plate would be what the lid shows behind it."""
    return canvas(240, 160, text("10", LID_NUMBER_SIZE, INK))


def mango_guide(horizontal: bool) -> Art:
    w, h = SLOT[horizontal]
    return canvas(w, h, ellipse(w - 30, h - 30, clear(darker(CRATE, 0.45), 0.35)))


def mango(horizontal: bool, kind: int) -> Art:
    w, h = SLOT[horizontal]
    # Small enough that, turned, it keeps clear of the mangoes beside it in a crate.
    fruit = emoji("mango", min(w, h) * 0.8).rotated(
        MANGO_TURNS[kind - 1] + (0 if horizontal else 90)
    )
    if kind % 3 == 0:
        fruit = fruit.hue_turned(-8)
    return canvas(w, h, fruit.at(w / 2, h / 2))


def close_button() -> Art:
    return button(120, "cross", CORAL)


def blank(selected: bool) -> Art:
    colour = SUN if selected else CREAM
    return rect(
        *BLANK,
        # The empty box stands at 3:1 on the dark counter, so that the child sees where the
        # number goes.
        clear(colour, 0.6 if not selected else 0.45),
        30,
        stroke=colour,
        thickness=10,
        dash=0 if selected else 26
    )


def card() -> Art:
    return slab(*CARD, CREAM, radius=36)


def plate() -> Art:
    width, height = PLATE
    reach = height + PLATE_RISE
    weave = (
        rect(width - 80, 18, darker(SAND, 0.18), 9).at(width / 2, y)
        for y in range(90, reach - 40, 70)
    )
    woven = canvas(width, reach, slab(width, reach, SAND, radius=120), weave).shadowed(12, 0.25)
    return canvas(width, height + 2 * PLATE_RISE, woven.at(width / 2, 0, TOP))


def pressing_hand() -> Art:
    """The hand of the tutorials at the moment it presses, beside the open one that the pack has."""
    size = 200
    ring = circle(70, clear(WHITE, 0), stroke=clear(WHITE, 0.9), thickness=8).at(size / 2, 24)
    return canvas(size, size, hand(size).scaled(0.92, about=TOP), ring)
