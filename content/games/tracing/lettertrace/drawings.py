"""Letter tracing is writing in the sand: a beach from above, with lines drawn across it."""

from content.kit import *
from content.tracing.lettering import written

#: Dark enough for the pale strokes to show, and light enough for the brown texts.
WET_SAND = "#e3bd7c"
LINE_COLOUR = "#b98b4c"
LINE_LENGTH = 1760
FURROW = rgb(86, 57, 29)
BUTTON_SIZE = 680
#: As wide as a 16:9 screen, which would otherwise cut off the sea and put the dots on the foam.
BACKGROUND_WIDTH = 3200


def _sea(width: float) -> Art:
    """Waves that reach down from the top: the kit's hills, upside down."""
    waves = (
        (262, darker(WET_SAND, 0.07), 2),
        (222, "#f2fbff", 1),
        (188, lighter(WATER, 0.35), 1),
        (110, WATER, 3),
    )
    layers = (
        scenery.hills(width, HEIGHT - reach, HEIGHT, colour, 22, 4, seed)
        for reach, colour, seed in waves
    )
    return canvas(width, HEIGHT, layers).squashed(1, -1, CENTRE)


def beach(width: float = WIDTH) -> Art:
    grains = [circle(12, darker(WET_SAND, 0.08)), circle(9, lighter(WET_SAND, 0.3))]
    finds = canvas(
        WIDTH,
        HEIGHT,
        _starfish(190).rotated(-14).at(230, 600),
        standing(emoji("spiral-shell", 150), 230, 1020),
        standing(emoji("crab", 220), 2330, 640),
        _starfish(120, PINK).rotated(20).at(2350, 1040),
    )
    return rect(width, HEIGHT, WET_SAND).holding(
        scenery.scattered(grains, 170, (0, 280, width, HEIGHT - 280), seed=4), _sea(width), finds
    )


def _starfish(size: float, colour: str = CORAL) -> Art:
    centre = (size / 2, size / 2)
    spots = (circle(size * 0.06, CREAM).at(*spot) for spot in ring_points(5, size * 0.22, centre))
    return star(size, colour, waist=0.42).holding(spots)


def outer_line() -> Art:
    return pill(LINE_LENGTH, 12, LINE_COLOUR)


def middle_line() -> Art:
    return row([pill(52, 8, LINE_COLOUR)] * 20, (LINE_LENGTH - 20 * 52) / 19)


def button_bottom() -> Art:
    return card(BUTTON_SIZE, BUTTON_SIZE, TEAL)


def button_top() -> Art:
    """A gleam, and an arrow that says that the card leads on."""
    gleam = pill(150, 26, clear(TEAL, 0.18)).at(150, 76)
    return canvas(BUTTON_SIZE, BUTTON_SIZE, gleam, button(120, "right").at(570, 550))


def button_effect() -> Art:
    return glow(260, clear(WHITE, 0.8)).holding(sparkle(200, SUN), sparkle(90, WHITE))


def teaser(character: str) -> Art:
    return written(character, 520, FURROW)
