"""Missing number's pictures: a henhouse at dusk, eggs in nests under a hanging lamp, the digits
painted on the eggs, and the cards with their slots."""

from content.kit import *

EGG = (300, 390)  # as drawn below, before it is made larger
#: The egg is drawn wider and taller than its outline, so that the slots of a missing number lie
#: on it rather than over its edges.
EGG_GROWTH = (1.28, 1.12)
EGG_COLOURS = ("#fdf3dc", "#dbeefc", "#fde0e6", "#e4f5d4", "#f1e4fb")
EGG_MARKS = (AMBER, SKY, PINK, GRASS, PLUM)
NEST_WIDTH = 480
DIGIT_HEIGHT = 112
#: The left edge and width of each digit in the strip, as the game cuts it.
DIGIT_CUTS = (
    (0, 99),
    (99, 48),
    (147, 95),
    (242, 82),
    (324, 91),
    (415, 80),
    (495, 85),
    (580, 79),
    (659, 90),
    (749, 79),
)
DIGIT_INK = INK
DIGIT_INK_HEIGHT = 104  # of a cell's 112
DIGIT_MARGIN = 6  # on each side of a digit in its cell
CARD_INK = "#553734"  # the colour the game writes a card's number in
#: A card as the row shows it; set into a slot the game draws it at 0.85, which these sizes keep
#: within the slot, and the two of an answer of two side by side in their overlapping slots.
SINGLE_CARD = (190, 250)
TRIPLE_CARD = (370, 250)
SLOT = (180, 236)
TRIPLE_SLOT = (330, 236)
SLOT_RADIUS = 70  # round enough for the corners to stay within the egg
SLOT_RIM = clear(INK, 0.65)
LAMP_LIGHT = (760, 760)
STRAW = (900, 140)


def henhouse() -> Art:
    wall = scenery.room(wall="#f3d9a9")
    dusk = rect(WIDTH, HEIGHT, clear(NIGHT, 0.18))
    straw = (_straw(seed).at(x, 1720) for seed, x in enumerate((300, 1280, 2260)))
    return wall.holding(dusk, straw)


def _straw(seed: int) -> Art:
    """A heap of straw on the floor, its stalks showing."""
    width, height = STRAW
    heap = ellipse(width, height, lighter(SAND, 0.1))
    return heap.holding(_twigs(width, height, darker(SAND, 0.12), seed).inside(heap))


def _egg_shape(colour: str) -> Art:
    width, height = EGG
    outline = (
        "M150 0C240 0 300 150 300 245C300 335 235 390 150 390C65 390 0 335 0 245C0 150 60 0 150 0Z"
    )
    return canvas(width, height, path(outline, colour))


def egg(design: int) -> Art:
    return _egg(design).scaled(*EGG_GROWTH)


def _egg(design: int) -> Art:
    colour, mark = EGG_COLOURS[design], EGG_MARKS[design]
    spots = [
        [
            circle(30, clear(mark, 0.5)).at(x, y)
            for x, y in ((80, 120), (220, 150), (120, 300), (240, 280))
        ],
        [rect(300, 26, clear(mark, 0.45)).at(150, y) for y in (120, 300)],
        [
            star(44, clear(mark, 0.5)).at(x, y)
            for x, y in ((90, 110), (215, 130), (70, 290), (235, 300))
        ],
        [
            ellipse(60, 34, clear(mark, 0.45)).at(x, y)
            for x, y in ((100, 100), (210, 160), (90, 320), (230, 310))
        ],
        [circle(18, clear(mark, 0.55)).at(x, y) for x in (60, 150, 240) for y in (110, 310)],
    ][design]
    shine = ellipse(70, 110, clear(WHITE, 0.6)).at(90, 120)
    return (
        _egg_shape(colour)
        .holding(spots, shine)
        .inside(_egg_shape(WHITE))
        .holding(_egg_shape(clear(WHITE, 0)).outlined(4, darker(colour, 0.25)))
    )


_CRACK = [
    (0, 200),
    (40, 170),
    (80, 215),
    (120, 170),
    (160, 215),
    (200, 170),
    (240, 215),
    (280, 175),
    (300, 195),
]


def egg_top(design: int) -> Art:
    top = _egg(design).inside(polygon([(0, 0), (300, 0), *reversed(_CRACK)], WHITE))
    return top.scaled(*EGG_GROWTH)


def egg_bottom(design: int) -> Art:
    bottom = _egg(design).inside(polygon([*_CRACK, (300, 390), (0, 390)], WHITE))
    return bottom.scaled(*EGG_GROWTH)


def nest_shadow() -> Art:
    return canvas(NEST_WIDTH, 120, shadow(NEST_WIDTH - 20, 100, 0.3))


def _twigs(width: float, height: float, colour: str, seed: int) -> Art:
    import random

    dice = random.Random(seed)
    strokes = [
        line(
            [
                (dice.uniform(0, width * 0.4), dice.uniform(10, height - 10)),
                (dice.uniform(width * 0.6, width), dice.uniform(10, height - 10)),
            ],
            darker(colour, dice.uniform(0, 0.3)),
            8,
        )
        for _ in range(26)
    ]
    return canvas(width, height, strokes)


def nest_back() -> Art:
    bowl = ellipse(NEST_WIDTH - 40, 150, darker(BARK, 0.15))
    return canvas(NEST_WIDTH, 200, bowl.at(NEST_WIDTH / 2, 110))


def nest_front() -> Art:
    width, height = NEST_WIDTH, 180
    bowl = path(f"M0 20Q{width / 2} 90 {width} 20L{width - 40} 150Q{width / 2} 200 40 150Z", BARK)
    return canvas(
        width, height, bowl, _twigs(width, height - 20, WOOD, 3).inside(canvas(width, height, bowl))
    )


def digit_strip() -> Art:
    """Every digit as tall as the others and as wide as its cell less the same margin, so that the
    digits of a number stand evenly apart: the cells are of uneven widths, and a digit left at its
    own width stood 2 from a narrow cell's sides and 13 from a wide one's ("1 0 0" read "10 0")."""
    return canvas(
        828,
        DIGIT_HEIGHT,
        (
            _digit(digit, width).at(left + width / 2, DIGIT_HEIGHT / 2)
            for digit, (left, width) in enumerate(DIGIT_CUTS)
        ),
    )


def _digit(digit: int, cell_width: float) -> Art:
    """Boxed by what is inked, so that it is placed by that. (Narrowing can move the ink out of the
    box, where trimming would not see it: hence the room around it.)"""
    sign = text(str(digit), 128, DIGIT_INK).trimmed()
    tall = DIGIT_INK_HEIGHT / sign.height
    fitted = sign.scaled((cell_width - 2 * DIGIT_MARGIN) / sign.width, tall)
    return fitted.padded(DIGIT_HEIGHT).trimmed()


def card(size: tuple[float, float]) -> Art:
    return slab(*size, CREAM, radius=34)


def slot(size: tuple[float, float], selected: bool, framed: bool = True) -> Art:
    """An empty slot's dashes are of the ink of the question mark, to stand at 3:1 on every egg
    rather than at 1.6:1 in the sand's shade; a chosen one is the sun's, rimmed in amber."""
    colour = SUN if selected else clear(WHITE, 0.55)
    if not framed:
        return rect(*size, colour, SLOT_RADIUS)
    return rect(
        *size,
        colour,
        SLOT_RADIUS,
        stroke=AMBER if selected else SLOT_RIM,
        thickness=8,
        dash=18,
    )


def question_mark(selected: bool) -> Art:
    """Dark enough to stand at 4.5:1 on the pale slot, and on the sun of a chosen one."""
    return text("?", 150, INK if selected else clear(INK, 0.8))


def lamp() -> Art:
    # It hangs over the egg to fill: a deep coral, to stand at 3:1 on the pale wall.
    shade = path("M50 120L210 120L250 230L10 230Z", darker(CORAL, 0.35))
    return canvas(
        260, 300, rect(8, 130, INK).at(130, 0, TOP), shade, ellipse(120, 40, SUN).at(130, 235)
    )


def lamp_light() -> Art:
    width, height = LAMP_LIGHT
    cone = polygon(
        [(width / 2 - 60, 220), (width / 2 + 60, 220), (width, height), (0, height)],
        clear(SUN, 0.22),
    )
    return canvas(width, height, cone.blurred(18))


def lamp_glow() -> Art:
    return canvas(*LAMP_LIGHT, glow(460).faded(0.5).at(LAMP_LIGHT[0] / 2, 240))


def mote() -> Art:
    """A speck of dust that catches the lamp's light as it drifts down: soft and faint, so that the
    specks read as the light's and not as dots of their own."""
    return canvas(24, 24, circle(6, CREAM).glowing(4, SUN).faded(0.4))


def bird() -> Art:
    return emoji("baby-chick", 240)


def cloud() -> Art:
    return scenery.cloud(220)
