"""The number train's setting: a railway across a green valley, a red engine with wagons that
each carry a number block, a mouse and an elephant who ask the questions."""

from dataclasses import dataclass

from content.kit import *

WIDE = 3200  # covers a 16:9 window; the game scales it to any other
SKY_HEIGHT, GROUND_HEIGHT = 1354, 446
RAIL_HEIGHT = 44
FRONT, BACK, SINGLE = (360, 330), (312, 260), (350, 270)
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


@dataclass(frozen=True)
class Engine:
    """The parts of an engine: each a size, and where it stands (y down, from the top left)."""

    size: tuple[float, float]
    boiler: tuple[float, float]
    cab: tuple[float, float]
    roof: tuple[float, float, float]  #: width, height, top
    window: tuple[float, float, float, float]  #: width, height, and its middle from the right, down
    chimney: tuple[float, float, float, float]  #: width, height, and its foot across, down
    lamp: tuple[float, float]  #: its size, and how far above the bottom it stands


def _engine(shape: Engine) -> Art:
    width, height = shape.size
    bottom = height - 60
    boiler = rect(*shape.boiler, ENGINE, 30).at(20, bottom, BOTTOM_LEFT)
    cab = rect(*shape.cab, darker(ENGINE, 0.15), 20).at(width - 20, bottom, BOTTOM_RIGHT)
    roof_width, roof_height, roof_top = shape.roof
    roof = rect(roof_width, roof_height, darker(ENGINE, 0.35), 12).at(
        width - 5, roof_top, TOP_RIGHT
    )
    window_width, window_height, window_in, window_down = shape.window
    window = rect(window_width, window_height, "#d8f0fb", 12).at(width - window_in, window_down)
    chimney_width, chimney_height, chimney_x, chimney_foot = shape.chimney
    chimney = rect(chimney_width, chimney_height, INK, 8).at(chimney_x, chimney_foot, BOTTOM)
    lamp_size, lamp_up = shape.lamp
    lamp = circle(lamp_size, SUN).at(lamp_size * 0.7, height - lamp_up)
    return canvas(
        width, height, chimney, boiler, cab, roof, window, lamp, _wheels(width, height, 3)
    )


def engine() -> Art:
    return _engine(
        Engine(
            FRONT,
            (230, 150),
            (140, 270),
            (170, 30, 0),
            (80, 80, 90, 110),
            (50, 80, 70, 130),
            (34, 150),
        )
    )


def little_engine() -> Art:
    """The one-car train of the largest number: an engine whose block rides between its chimney
    and its cab, in the middle of its top."""
    width, _ = SINGLE
    return _engine(
        Engine(
            SINGLE,
            (width - 40, 130),
            (96, 190),
            (120, 26, 6),
            (40, 64, 48, 84),
            (46, 74, 42, 84),
            (30, 110),
        )
    )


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


def mouse(happy: bool) -> Art:
    figure = emoji("mouse", MOUSE).flipped()
    return _glad(figure.leaning(-8), MOUSE) if happy else figure


def elephant(happy: bool) -> Art:
    figure = emoji("elephant", ELEPHANT)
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
