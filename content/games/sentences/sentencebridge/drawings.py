"""The sentence bridge's pictures: a valley with a river, the wooden bridge with its pillars and
rail, the slots of the sentence, the keyboard's blocks and keys, the cars, their sweat and hearts."""

from content.kit import *

WIDTH = 2560
SKY_HEIGHT = 2100
BODY = (2560, 500)
DECK = "#6b4a2f"
SLOT_SIZE = (130, 170)
# Tall enough for the key's letter with its ascender and descender on the face: the game sets it
# at 140 and lifts it 25 above the middle.
BLOCK_SIZE = (140, 190)
# Dark enough that the cream small letters and the gold capitals stand at 4.5:1 on them.
LETTER_WOOD = "#7a4a26"
MARK_TEAL = "#1f6b63"
CAR_SIZE = (300, 200)
CAR_HUES = (0, 40, 110, 170, 220, 280, 320)
CLOUDS_DROP = 160


def sky() -> Art:
    """Seen from the bottom up: the river far below, the valley's sides, the sky above."""
    air = rect(WIDTH, SKY_HEIGHT, vertical(SKY, "#bfe6f7", "#e8f6fb"))
    far = scenery.hills(WIDTH, SKY_HEIGHT * 0.55, SKY_HEIGHT, "#9fd07a", swell=90, seed=5)
    near = scenery.hills(WIDTH, SKY_HEIGHT * 0.7, SKY_HEIGHT, "#7fbf58", swell=70, bumps=3, seed=8)
    river = scenery.water(WIDTH, SKY_HEIGHT * 0.16).at(WIDTH / 2, SKY_HEIGHT * 0.92)
    # Two clouds, one to each side: the progress dots lie over the middle of the sky. The sky's
    # top lies above the window's, so they are lowered into sight.
    clouds = scenery.clouds(WIDTH, SKY_HEIGHT * 0.3, seed=3, count=2).moved(0, CLOUDS_DROP)
    return air.holding(clouds, far, near, river)


def body() -> Art:
    width, height = BODY
    deck = rect(width, height - 40, vertical(lighter(DECK, 0.08), DECK), radius=30).at(
        width / 2, height / 2 + 10
    )
    planks = [
        rect(6, height - 80, darker(DECK, 0.15)).at(x, height / 2 + 10)
        for x in range(160, width, 320)
    ]
    beam = rect(width, 40, darker(DECK, 0.3), radius=14).at(width / 2, height - 22)
    return canvas(width, height, deck, planks, beam)


def pillar() -> Art:
    stones = rect(200, 900, vertical("#b9b2a6", "#8d857a"), radius=24)
    joints = [rect(200, 6, "#7b7369").at(100, y) for y in range(120, 900, 150)]
    return stones.holding(joints)


def rail() -> Art:
    posts = [rect(22, 90, BARK, radius=8).at(x, 55) for x in (20, 180)]
    return canvas(320, 100, rect(320, 20, WOOD, radius=10).at(160, 14), posts)


def slot_background(slot_below: float) -> Art:
    """A soft glow around a slot that fades once it is filled. The game places the picture's middle
    `slot_below` above its slot (below it where negative), so the glow is drawn that far off the
    middle, and nothing stands above the slot."""
    width, height = SLOT_SIZE
    glow = rect(width + 20, height + 20, clear(WHITE, 0.14), radius=34)
    half = abs(slot_below) + glow.height / 2
    return canvas(150, 2 * half, glow.at(75, half + slot_below))


def slot(kind: str, selected: bool = False) -> Art:
    """A letter's slot is dashed in amber; a space's or a mark's is rounder and teal."""
    width, height = SLOT_SIZE
    if selected:
        # A light about the slot's rim, which leaves its face clear to be seen as the slot.
        return rect(width + 20, height + 20, None, radius=34, stroke=SUN, thickness=16).blurred(6)
    edge, radius = (AMBER, 26) if kind == "general" else (TEAL, 60)
    return rect(width, height, "#fff8e7", radius=radius, stroke=edge, thickness=6, dash=14)


def capital_mark() -> Art:
    """A star that peeks out above a slot whose letter is a capital."""
    width, height = SLOT_SIZE
    return canvas(width, height + 120, star(64, SUN).at(width / 2, 34))


def block(kind: str) -> Art:
    width, height = BLOCK_SIZE
    return slab(width, height, LETTER_WOOD if kind == "general" else MARK_TEAL)


def space_mark() -> Art:
    """The mark of the space key, which has no letter of its own: the open bracket of a gap
    between two words, in the cream of the keys' letters."""
    return svg(
        100,
        60,
        '<path d="M10 12V46H90V12" fill="none" stroke="#f5f6d3" stroke-width="10" '
        'stroke-linecap="round" stroke-linejoin="round"/>',
    )


def block_shadow() -> Art:
    width, height = BLOCK_SIZE
    return rect(width, height, INK, radius=24)


def key(capitals: bool) -> Art:
    """The switch between small letters and capitals: a hollow arrow upwards, filled in gold and
    pressed down while the capitals are on. It shows no letter, so that it is not taken for one."""
    arrow = "M50 8L90 50H68V88H32V50H10Z"
    sign = svg(
        100,
        100,
        f'<path d="{arrow}" fill="{SUN if capitals else "none"}" '
        f'stroke="{WHITE}" stroke-width="9" stroke-linejoin="round"/>',
    )
    return slab(180, 180, INDIGO, sign.fit(120).at(90, 82), pressed=capitals)


def speaker(playing: bool) -> Art:
    return slab(
        200, 200, CORAL if playing else AMBER, symbol("speaker", 130, WHITE), pressed=playing
    )


def car(number: int) -> Art:
    return (
        emoji("automobile", CAR_SIZE[0]).flipped().hue_turned(CAR_HUES[number - 1]).fit(*CAR_SIZE)
    )


def sweat(number: int) -> Art:
    drop = svg(
        40, 62, '<path d="M20 0C20 0 40 28 40 40A20 20 0 0 1 0 40C0 28 20 0 20 0Z" fill="#8fd3ff"/>'
    )
    return drop if number == 1 else drop.scaled(0.7)


def heart(number: int) -> Art:
    return emoji("red-heart", (40, 52, 64)[number - 1])
