"""The falling-words game's setting: a wooden desk under the night sky, with a firefly on it."""

from content.kit import *

KEY_SIZE = 196
SCREEN_SIZE = (735, 185)
#: Wide enough for a window of 21:9.
#: 30 taller than the keyboard, so that its top row of keys keeps a lip of the desk above it.
PANEL_SIZE = (4200, 680)
BUBBLE_SIZE = (309, 308)
FIREFLY_SIZE = (209, 159)

NIGHT_LEAF = "#27665f"
BUBBLE_COLOURS = (SKY, PINK, GRASS, AMBER, "#c9a4f5")
#: The colours in which the game writes on keys.
VOWEL, LETTER = rgb(222, 74, 0), rgb(74, 70, 67)


def night_sky() -> Art:
    """Dark wherever white words fall; the desk hides its lower third."""
    air, far, near = "#4a52a0", "#343f80", "#223a5c"
    stars = [sparkle(36, "#fff3b8"), circle(10, WHITE), circle(6, HAZE)]
    trees = (
        emoji("evergreen-tree", height).tinted(near).at(x, 1150, BOTTOM)
        for x, height in ((130, 420), (350, 300), (520, 210), (2060, 230), (2250, 330), (2460, 440))
    )
    return rect(WIDTH, HEIGHT, vertical(darker(NIGHT, 0.1), air, air)).holding(
        (star.faded(0.7) for star in scenery.scattered(stars, 70, (0, 0, WIDTH, 900), 2)),
        glow(420, air)
        .holding(emoji("crescent-moon", 170).tinted(HAZE, 0.8).faded(0.7))
        .at(1900, 250),
        scenery.hills(WIDTH, 960, HEIGHT, far, 70, 2, 1),
        scenery.hills(WIDTH, 1090, HEIGHT, near, 24, 2, 3),
        trees,
    )


def desk() -> Art:
    width, height = PANEL_SIZE
    return rect(width, height, WOOD).holding(
        grain(width, height, WOOD, 5),
        rect(width, 16, lighter(WOOD, 0.3)).at(0, 0, TOP_LEFT),
    )


def key(colour: str = WHITE, *face: Layers, pressed: bool = False) -> Art:
    return slab(KEY_SIZE, KEY_SIZE, colour, face, pressed=pressed)


def disabled_key() -> Art:
    """Flush with the desk, so that the keys that can be pressed stand out."""
    return rect(KEY_SIZE, KEY_SIZE, lighter(WOOD, 0.3), 39, darker(WOOD, 0.08), 4)


def screen() -> Art:
    """Lower than its box, to leave more of the firefly in sight."""
    width, height = SCREEN_SIZE
    body = rect(width, 220, darker(WOOD, 0.12), 56).at(width / 2, 24, TOP)
    display = rect(480, 122, CREAM, 26, BARK, 6).at(width / 2, 104)
    knobs = (ball(52, SUN).at(x, 104) for x in (66, width - 66))
    return canvas(width, height, body, display, knobs).rounded(0)


def firefly() -> Art:
    """From the side. At rest its feet are behind the screen."""
    wing = ellipse(66, 30, clear(HAZE, 0.85), WHITE, 2)
    head = circle(56, CORAL).holding(
        circle(22, WHITE).holding(circle(12, INK).at(9, 11)).at(19, 23),
        curve([(12, 40), (21, 45), (31, 41)], INK, 3),
    )
    feelers = (
        [curve([(46, 50), (x + 8, 28), (x, 18)], CORAL, 4), circle(10, SUN).at(x, 18)]
        for x in (18, 44)
    )
    return canvas(
        *FIREFLY_SIZE,
        glow(130, SUN).at(144, 76),
        (line([(x, 88), (x - 8, 114)], darker(CORAL), 5) for x in (76, 92, 108)),
        ellipse(84, 58, radial("#fffbd6", SUN)).at(140, 76),
        ellipse(60, 52, darker(CORAL, 0.3)).at(92, 76),
        wing.rotated(-62).at(104, 32),
        wing.rotated(-28).at(122, 42),
        feelers,
        head.at(50, 72),
    )


def word_bubble(colour: str, *face: Layers) -> Art:
    """Dusky within, so that a white word can be read in front of the moon."""
    size = min(BUBBLE_SIZE)
    skin = radial(*(clear(colour, opacity) for opacity in (0.05, 0.05, 0.1, 0.2, 0.6)))
    return canvas(
        *BUBBLE_SIZE,
        circle(size, clear(NIGHT, 0.55)),
        circle(size, skin, stroke=lighter(colour), thickness=6),
        ellipse(64, 28, clear(WHITE, 0.65)).rotated(-38).at(88, 58),
        face,
    )
