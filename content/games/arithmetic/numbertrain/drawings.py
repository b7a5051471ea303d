"""The number train's setting: a railway across a green valley, a red engine with wagons that
each carry a number block, a mouse and an elephant who ask the questions."""


from content.kit import *

WIDE = 3200  # covers a 16:9 window; the game scales it to any other
SKY_HEIGHT, GROUND_HEIGHT = 1354, 446
RAIL_HEIGHT = 44
FRONT, BACK = (360, 330), (312, 260)
#: Tall enough that the block rides inside it, under the elephant's feet.
SINGLE = (350, 360)
PIECE = 222
FACE = 170
BLOCKER = (84, 140)
ENGINE, WAGON = CORAL, INDIGO
# The elephant stands tall enough to look over the block on its engine.
MOUSE, ELEPHANT = 177, 240
MOUSE_BUBBLE, ELEPHANT_BUBBLE = (633, 387), (1140, 208)
SOUND_BUTTON = 150


def sky() -> Art:
    air = rect(WIDE, SKY_HEIGHT, vertical(SKY, "#bfe6f7"))
    far = scenery.hills(WIDE, SKY_HEIGHT - 330, SKY_HEIGHT, "#a9d98a", swell=60, bumps=3, seed=4)
    near = scenery.hills(WIDE, SKY_HEIGHT - 180, SKY_HEIGHT, GRASS, swell=40, bumps=4, seed=9)
    clouds = scenery.clouds(WIDE, 500, seed=2, count=5).at(WIDE / 2, 300)
    trees = [scenery.tree(260, x, SKY_HEIGHT - 150) for x in (300, 900, 2350, 2950)]
    return canvas(WIDE, SKY_HEIGHT, air, clouds, far, near, trees).rounded(0)


def ground() -> Art:
    earth = rect(WIDE, GROUND_HEIGHT, vertical(darker(GRASS, 0.05), darker(GRASS, 0.2)))
    tufts = scenery.scattered(scenery.tuft(60), 24, (0, 140, WIDE, GROUND_HEIGHT), seed=3)
    return earth.holding(tufts).rounded(0)


def rail() -> Art:
    sleepers = [rect(26, RAIL_HEIGHT, BARK, 4).at(x, RAIL_HEIGHT / 2) for x in range(20, WIDE, 90)]
    bar = rect(WIDE, 12, "#7b8794").at(WIDE / 2, 10)
    return canvas(WIDE, RAIL_HEIGHT, sleepers, bar)


def blocker() -> Art:
    width, height = BLOCKER
    post = rect(26, height - 20, darker(CORAL, 0.2), 6)
    beam = rect(width, 34, CORAL, 10, WHITE, 5)
    return canvas(width, height, post.at(width / 2, height, BOTTOM), beam.at(width / 2, 30))


def _wheels(width: float, height: float, count: int) -> list[Art]:
    wheel = circle(70, INK).holding(circle(30, "#9aa3ad"))
    step = width / count
    return [wheel.at(step * (index + 0.5), height - 36) for index in range(count)]


def engine() -> Art:
    """The engine of the ordering train: its cab in the middle, between the boiler in front and a
    tender of coal behind, so that the mouse, who stands on the middle of the engine, stands on
    the cab's roof rather than in the air over the boiler."""
    width, height = FRONT
    bottom = height - 60
    tender = rect(90, 110, darker(ENGINE, 0.25), 16).at(width - 10, bottom, BOTTOM_RIGHT)
    coal = rect(76, 26, INK, 12).at(width - 17, bottom - 104, BOTTOM_RIGHT)
    boiler = rect(200, 150, ENGINE, 30).at(20, bottom, BOTTOM_LEFT)
    cab = rect(170, 250, darker(ENGINE, 0.15), 20).at(95, bottom, BOTTOM_LEFT)
    roof = rect(200, 30, darker(ENGINE, 0.35), 12).at(80, 0, TOP_LEFT)
    window = rect(80, 80, "#d8f0fb", 12).at(180, 110)
    chimney = rect(50, 80, INK, 8).at(55, 130, BOTTOM)
    lamp = circle(34, SUN).at(24, height - 150)
    parts = (coal, tender, chimney, boiler, cab, roof, window, lamp)
    return canvas(width, height, *parts, _wheels(width, height, 3))


#: Where the single car carries its block: the middle of the block, from the car's top left. The
#: game puts the block at (175, 239) from the car's bottom left.
SINGLE_SEAT = (175, SINGLE[1] - 239)


def little_engine() -> Art:
    """The one-car train of the largest number: a little engine with an open cab in which the
    block rides, its pale back wall marking where the block goes until it comes; the elephant
    stands on the cab's roof, over the block."""
    width, height = SINGLE
    bottom = height - 60
    seat_x, seat_y = SINGLE_SEAT
    body = rect(width - 20, 70, ENGINE, 22).at(10, bottom, BOTTOM_LEFT)
    seat = rect(PIECE - 12, PIECE - 32, lighter(ENGINE, 0.6), 36).at(seat_x, seat_y)
    post = rect(16, bottom - 60, darker(ENGINE, 0.15), 6)
    posts = [
        post.at(x, bottom - 60, BOTTOM) for x in (seat_x - PIECE / 2 - 6, seat_x + PIECE / 2 + 6)
    ]
    roof = rect(PIECE + 50, 20, darker(ENGINE, 0.35), 10).at(seat_x, 0, TOP)
    chimney = rect(34, 70, INK, 8).at(31, bottom - 60, BOTTOM)
    lamp = circle(30, SUN).at(22, height - 95)
    return canvas(width, height, seat, posts, roof, chimney, body, lamp, _wheels(width, height, 3))


def wagon(width: float, height: float) -> Art:
    box = rect(width - 20, 130, WAGON, 22, darker(WAGON, 0.25), 8).at(
        width / 2, height - 50, BOTTOM
    )
    rim = rect(width, 22, darker(WAGON, 0.3), 10).at(width / 2, height - 180)
    return canvas(width, height, box, rim, _wheels(width, height, 2))


def connector() -> Art:
    return rect(60, 22, "#5b5f66", 8)


def flag() -> Art:
    pole = rect(10, 120, BARK, 4).at(5, 120, BOTTOM_LEFT)
    cloth = polygon([(14, 6), (80, 26), (14, 48)], LEAF)
    return canvas(84, 122, pole, cloth)


def _glad(figure: Art, size: float) -> Art:
    """With a sparkle by its head, inside its picture."""
    return figure.holding(sparkle(size * 0.26, SUN).at(size * 0.82, size * 0.16))


def _on_its_feet(figure: Art, size: float) -> Art:
    """In a square picture, standing on its lower edge, as the game stands it on its car."""
    return canvas(size, size, figure.trimmed().at(size / 2, size, BOTTOM))


def mouse(happy: bool) -> Art:
    figure = _on_its_feet(emoji("mouse", MOUSE).flipped(), MOUSE)
    return _glad(figure.leaning(-8), MOUSE) if happy else figure


def elephant(happy: bool) -> Art:
    figure = _on_its_feet(emoji("elephant", ELEPHANT), ELEPHANT)
    return _glad(figure, ELEPHANT) if happy else figure


def bubble(size: tuple[int, int], tail: float) -> Art:
    return speech_bubble(*size, colour=WHITE, tail=tail)


def elephant_bubble() -> Art:
    """The elephant stands down to the left of its wide bubble, so the tail reaches out of the
    bottom-left corner, the one part that keeps its size however wide the bubble is drawn."""
    width, height = ELEPHANT_BUBBLE
    corner_width, corner_height = 160, 34  # of the part that is never stretched
    left, body = 48, height - corner_height + 4
    point = polygon(
        [(left + 20, body - 10), (corner_width - 8, body - 10), (4, height - 4)], WHITE, 6
    )
    balloon = rect(width - left, body, WHITE, body * 0.3)
    return canvas(width, height, point, balloon.at(left, 0, TOP_LEFT))


def sound_button(active: bool) -> Art:
    colour = CORAL if active else AMBER
    return button(SOUND_BUTTON, "speaker", colour, pressed=active)


def piece_surface() -> Art:
    face = rect(FACE, FACE, WHITE, 26)
    return canvas(PIECE, PIECE - 20, rect(PIECE, PIECE - 20, SUN, 40).holding(face.at(111, 90)))


def piece_depth() -> Art:
    return canvas(PIECE, PIECE, rect(PIECE, PIECE - 20, darker(SUN, 0.3), 40).at(111, 121))


def piece_shadow() -> Art:
    return canvas(PIECE, PIECE, rect(PIECE, PIECE - 20, clear(INK, 0.25), 40).at(111, 121))
