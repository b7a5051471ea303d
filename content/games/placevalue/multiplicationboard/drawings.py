"""The multiplication board's setting: a night window in a warm room, and strings of lamps that are
hung into its columns."""

from content.kit import *

#: The window fills the board from its left edge, under a top that lies 166 below the board's.
WINDOW_SIZE = (1650, 1430)
TOP_STRIP = 168  # the cream strip that holds the column numbers
LEFT_STRIP = 168  # and the one that holds the row numbers
FRAME = "#fdf1d6"
FRAME_EDGE = "#d7b98a"
NIGHT_TOP = "#1d2a5c"
NIGHT_BOTTOM = "#33457f"
#: The wire through the hooks, this far under the window's top.
WIRE_Y = 186

#: A lamp's picture is a little wider than its glass, so that a string that waits to be picked up
#: takes touches over 44 pixels across in a window of 1024 x 768.
LAMP_SIZE = (124, 155)
LAMP_OVERLAP = 33  # the socket that the lamp above hides
GUIDE_SIZE = (80, 96)
LAMP_COLOURS = {"bulb_g": "#3fbf5a", "bulb_r": "#e2574c", "bulb_y": "#f6c23a"}
SOCKET = "#2f5a3a"


#: The room is as wide as the widest screen, so that the shelf is never cut off at its foot.
ROOM_WIDTH = 3200
SHELF_HEIGHT = 340

#: The board that the strings wait on, in the board's own coordinates (y down): it takes every
#: hook, wherever a string is put, and leaves the row of sums under it free.
STRING_BOARD = (1676, 206, 808, 1360)  # left, top, width, height
STRING_BOARD_COLOUR = "#3d5294"


def room() -> Art:
    """A papered wall over a wooden shelf that the sums are written on."""
    wall = scenery.room(ROOM_WIDTH, HEIGHT, horizon=0.9, wall="#f6dcb4")
    shelf = plank(ROOM_WIDTH, SHELF_HEIGHT, "#e9cfa4").at(ROOM_WIDTH / 2, HEIGHT, BOTTOM)
    return wall.holding(shelf, frieze().at(0, 0, TOP_LEFT))


#: A dark border along the top of the wall, on which the progress dots read.
FRIEZE_HEIGHT = 150


def frieze() -> Art:
    band = rect(ROOM_WIDTH, FRIEZE_HEIGHT, vertical(darker(BARK, 0.1), BARK))
    edge = rect(ROOM_WIDTH, 14, darker(BARK, 0.3)).at(0, FRIEZE_HEIGHT, TOP_LEFT)
    return canvas(ROOM_WIDTH, FRIEZE_HEIGHT + 14, band, edge)


def string_board() -> Art:
    """A felt board in a wooden frame, where the strings hang on their hooks until they are
    carried to the window."""
    _, _, width, height = STRING_BOARD
    frame = 26
    felt = rect(width - 2 * frame, height - 2 * frame, vertical(STRING_BOARD_COLOUR, "#2c3a6e"), 16)
    return canvas(
        width + 30,
        height + 40,
        shadow(width + 20, 60, 0.3).at(width / 2 + 15, height + 8),
        slab(width, height, WOOD, felt.at(frame, frame, TOP_LEFT), radius=30, depth=18).at(
            15, 10, TOP_LEFT
        ),
    )


def window() -> Art:
    width, height = WINDOW_SIZE
    inner, tall = width - LEFT_STRIP - 24, height - TOP_STRIP - 24
    # The crescent is the full moon with a disc cut out of it, so that no disc of a near-sky
    # colour shows against the sky's gradient.
    moon = circle(150, "#fff4c8").without(circle(150, BLACK).at(105, 60))
    glass = canvas(
        inner,
        tall,
        rect(inner, tall, vertical(NIGHT_TOP, NIGHT_BOTTOM)),
        moon.at(inner - 170, 190),
        canvas(inner, 260, scenery.hills(inner, 120, 260, "#2a3a70")).at(0, tall, BOTTOM_LEFT),
        canvas(inner, 260, scenery.hills(inner, 190, 260, "#24305e", seed=3)).at(
            0, tall, BOTTOM_LEFT
        ),
    ).inside(rect(inner, tall, WHITE))
    return canvas(
        width,
        height,
        rect(width, height, FRAME, 28, FRAME_EDGE, 10),
        glass.at(LEFT_STRIP, TOP_STRIP, TOP_LEFT),
        rect(inner, tall, None, 0, FRAME_EDGE, 8).at(LEFT_STRIP, TOP_STRIP, TOP_LEFT),
    )


#: How far the wire's ends stay inside the glass.
WIRE_INSET = 20


def wire() -> Art:
    """The wire across the glass. The game centres it on the whole window, whose glass lies to the
    right of the strip of row numbers, so the wire lies off the middle of its picture."""
    width = WINDOW_SIZE[0]
    left, right = LEFT_STRIP + WIRE_INSET, width - 24 - WIRE_INSET
    reach = 2 * max(width / 2 - left, right - width / 2)
    start = left - (width - reach) / 2
    return canvas(reach, 20, rect(right - left, 8, "#5b4636", 4).at(start, 10, LEFT))


def star_picture() -> Art:
    return canvas(120, 120, glow(120, "#fff6c0"), star(80, "#fff3a8"))


def light_band() -> Art:
    """Warm light that falls in from above, over the top of the window."""
    return rect(64, 260, vertical(clear("#fff6da", 0.25), clear("#fff6da", 0)))


def times_sign() -> Art:
    """Two crossed bars: a sign of times that no one reads as the letter."""
    bars = (line([(30, 30), (90, 90)], INDIGO, 22), line([(90, 30), (30, 90)], INDIGO, 22))
    halo = (line([(30, 30), (90, 90)], WHITE, 34), line([(90, 30), (30, 90)], WHITE, 34))
    return canvas(120, 120, *halo, *bars)


def _socket() -> Art:
    width, _ = LAMP_SIZE
    return (
        rect(46, 44, SOCKET, 8)
        .holding(rect(46, 8, lighter(SOCKET, 0.3)).at(23, 14))
        .at(width / 2, 0, TOP)
    )


def lamp(colour: str, lit: bool) -> Art:
    """A glass bulb under its socket; the socket's top is hidden by the lamp above."""
    width, height = LAMP_SIZE
    glass = colour if lit else darker(colour, 0.35)
    bulb = canvas(
        width,
        height,
        ellipse(86, 104, glass, darker(colour, 0.5), 4).at(width / 2, 40, TOP),
        ellipse(22, 40, clear(WHITE, 0.75 if lit else 0.35)).at(width / 2 - 18, 68),
        _socket(),
    )
    if not lit:
        return bulb
    halo = glow(width, lighter(colour, 0.5), height - 30).at(width / 2, height / 2 + 16)
    return canvas(width, height, halo, bulb)


def lamp_shadow() -> Art:
    width, height = LAMP_SIZE
    return canvas(
        width, height, ellipse(86, 104, clear(BLACK, 0.35)).at(width / 2, 44, TOP).blurred(4)
    )


def guide_lamp() -> Art:
    """A lamp not yet lit, where a lamp of the next string is to hang: the shape of a bulb under its
    socket, in a pale glass with a gleam. The game shows it at two fifths of its light, so it is
    filled rather than outlined, to stand at 3:1 on the night sky down to the hills; a ring read as
    a column of noughts."""
    width, height = GUIDE_SIZE
    glass = ellipse(62, 74, WHITE).without(ellipse(9, 24, WHITE).rotated(20).at(18, 32))
    socket = rect(32, 24, WHITE, 6).without(rect(32, 4, WHITE).at(16, 12))
    return canvas(
        width,
        height,
        glow(width, "#fff3b0", height).faded(0.25),
        glass.at(width / 2, 20, TOP),
        socket.at(width / 2, 2, TOP),
    )


def hook() -> Art:
    return canvas(60, 70, curve([(30, 66), (30, 24), (20, 10), (38, 6), (44, 20)], "#8a8f98", 9))


def number_plate() -> Art:
    return canvas(104, 76, rect(104, 76, clear(NIGHT_TOP, 0.85), 24))


def icon_motif() -> list[Art]:
    colours = list(LAMP_COLOURS.values())
    return [
        lamp(colours[(column + row) % 3], lit=True).scaled(0.45).at(80 + 45 * column, 70 + 55 * row)
        for column in range(3)
        for row in range(2)
    ]
