"""The sound train's pictures: a railway through the hills, the locomotive with its lion, the cars,
the coupling and the sound cards."""

from content.kit import *

WIDTH, HEIGHT = 2560, 1800
RAIL = 500  # from the bottom, where the wheels run
LOCOMOTIVE_SIZE = (677, 640)
LION_AT = (510, 504)  # in the locomotive, from its bottom left corner, as the scene places it
LION_SIZE = 170
CAR_HEIGHT = 456
SHORT_CAR, LONG_CAR = 372, 450
CARD_HEIGHT = 260
SHORT_CARD, LONG_CARD = 210, 320
CARD_RADIUS = 42
FRAME_INSET = 8  # the car's dashed frame inside the card's edge
PAINT = darker(CORAL, 0.24)  # the word on the boiler stands white on it above 4.5:1
TRIM = SUN
WHEEL = "#4a3d55"
# The word's nameplate, where the scene writes it: dark enough that the white word stands at
# 4.5:1 on it even under the red of a miss.
WORD_AT = (360, 270)  # from the locomotive's bottom left corner, as the scene places it
NAMEPLATE = (330, 150)


def backdrop() -> Art:
    top = HEIGHT - RAIL
    sky_ = scenery.sky(WIDTH, HEIGHT)
    far = scenery.hills(WIDTH, top * 0.62, top, "#a8d68a", swell=70, seed=2)
    near = scenery.hills(WIDTH, top * 0.8, top, "#8cc866", swell=50, bumps=3, seed=4)
    trees = [
        scenery.tree(300 + 80 * (index % 2), x, top * 0.82)
        for index, x in enumerate((260, 1900, 2380))
    ]
    ground = rect(WIDTH, RAIL + 20, vertical("#d8b88a", "#c69d68")).at(WIDTH / 2, top + RAIL / 2)
    sleepers = [
        rect(26, 70, darker(WOOD, 0.25), radius=6).at(x, top + 5) for x in range(20, WIDTH, 80)
    ]
    rails = [rect(WIDTH, 12, "#8a8f9c").at(WIDTH / 2, top + dy) for dy in (-20, 28)]
    pebbles = scenery.scattered(
        [circle(18, "#b38a5c"), circle(12, "#e6cfa6")], 40, (0, top + 80, WIDTH, HEIGHT), 6
    )
    return sky_.holding(
        scenery.clouds(WIDTH, top * 0.4, 1), far, near, trees, ground, sleepers, rails, pebbles
    )


def _wheels(width: float, height: float, count: int) -> list[Art]:
    step = width / count
    return [
        circle(110, WHEEL).holding(circle(44, "#c7c2cf")).at(step * (index + 0.5), height - 55)
        for index in range(count)
    ]


def locomotive() -> Art:
    """Facing left: the boiler with room for a word, and the cab where the lion rides."""
    width, height = LOCOMOTIVE_SIZE
    boiler = rect(470, 300, vertical(lighter(PAINT, 0.04), PAINT), radius=60).at(250, height - 270)
    band = rect(470, 26, TRIM).at(250, height - 128)
    chimney = rect(90, 140, darker(PAINT, 0.2), radius=14).at(110, height - 470)
    # The window is where the scene puts the lion, and the roof above the lion's mane.
    cab = rect(260, 480, vertical(lighter(PAINT, 0.05), darker(PAINT, 0.1)), radius=30).at(535, 290)
    roof = rect(276, 46, darker(PAINT, 0.3), radius=20).at(535, 26)
    window = rect(190, 196, "#fff3d6", radius=26).at(LION_AT[0] + 6, height - LION_AT[1])
    cow = polygon([(0, height - 150), (60, height - 150), (60, height - 60)], TRIM)
    plate_width, plate_height = NAMEPLATE
    nameplate = rect(plate_width, plate_height, INK, radius=28, stroke=TRIM, thickness=8).at(
        WORD_AT[0], height - WORD_AT[1]
    )
    base = rect(width - 20, 60, darker(PAINT, 0.35), radius=20).at(width / 2, height - 110)
    return canvas(
        width,
        height,
        chimney,
        boiler,
        band,
        cab,
        roof,
        window,
        base,
        cow,
        nameplate,
        _wheels(width, height, 3),
    )


def lion(pose: int) -> Art:
    """In the cab's window: looking out, then waving the train off."""
    face = emoji("lion", LION_SIZE)
    return face if pose == 1 else face.rotated(-14).holding(emoji("waving-hand", 80).at(170, 120))


def bubble() -> Art:
    return speech_bubble(220, 190, tail=0.25)


def sound_icon(active: bool) -> Art:
    return symbol("speaker", 110, CORAL if active else INDIGO)


def car(width: float, framed: bool = True) -> Art:
    """An open wagon with a dashed frame where its card rides; without the frame where not
    `framed`."""
    body = rect(width - 24, 300, vertical(lighter(INDIGO, 0.25), INDIGO), radius=30).at(
        width / 2, CAR_HEIGHT - 230
    )
    rim = rect(width - 6, 34, darker(INDIGO, 0.25), radius=16).at(width / 2, CAR_HEIGHT - 380)
    # The frame lies wholly under a card that rides in it: a little smaller than the card, with
    # the card's own round corners, so that no dash shows round a placed card.
    card_width = LONG_CARD if width == LONG_CAR else SHORT_CARD
    frame = rect(
        card_width - FRAME_INSET * 2,
        CARD_HEIGHT - FRAME_INSET * 2,
        clear(WHITE, 0.18),
        radius=CARD_RADIUS,
        stroke=WHITE,
        thickness=6,
        dash=18,
    )
    frame = frame.at(width / 2, CAR_HEIGHT / 2 - 26)
    frames = [frame] if framed else []
    return canvas(width, CAR_HEIGHT, body, rim, *frames, _wheels(width, CAR_HEIGHT, 2))


def connector() -> Art:
    return rect(110, 26, "#6b6470", radius=12).holding(circle(30, "#4a4450").at(14, 13))


def card(width: float) -> Art:
    return slab(width, CARD_HEIGHT, CREAM, radius=CARD_RADIUS)
