"""The kicker games' field, goal, ball and the cards and balloon of a problem."""

import math

from content.games.wordquiz.wordkicker import birds
from content.kit import *

FIELD = (3200, 1800)  # the scene shows its middle, standing on its lower edge
GROUND = 1272  # from the top: where the birds stand
BALLOON = (421, 380)  # the left 200 and the right 200 keep their size
BALLOON_BODY = 346
GAP_LINE = (204, 18)
CARD = (228, 190)
SPEAKER = 200
MARK = 190
BALL = 112
SHADOW = (200, 40)
TRAIL = (300, 112)
GOAL = (760, 560)

#: Each mode's colours: the word kicker plays by day, the math kicker at dusk.
SKIES = {"word": (SKY, HAZE), "math": ("#f7a072", "#ffe2b8")}
CARD_FACES = {"word": CREAM, "math": "#eef6ff"}
OFF_RIM = "#555555"


def field(mode: str) -> Art:
    """Sky and stands above, the pitch with the birds' ground line, a quiet band for the cards."""
    width, height = FIELD
    top, bottom = SKIES[mode]
    sky = rect(width, 760, vertical(top, bottom)).at(0, 0, TOP_LEFT)
    stands = []
    for row_index in range(5):
        y = 600 + row_index * 48
        colours = [CORAL, AMBER, TEAL, INDIGO, PINK, SUN, WHITE]
        for seat in range(0, width, 56):
            colour = colours[(seat // 56 + row_index * 3) % len(colours)]
            stands.append(circle(30, clear(colour, 0.8)).at(seat + 28 + 14 * (row_index % 2), y))
    wall = rect(width, 310, vertical(darker(WOOD, 0.1), darker(WOOD, 0.3))).at(0, 560, TOP_LEFT)
    board = rect(width, 70, INDIGO).at(0, 860, TOP_LEFT)
    pitch = rect(width, height - 930, vertical(GRASS, darker(GRASS, 0.18))).at(0, 930, TOP_LEFT)
    stripes = [
        rect(200, height - 930, clear(WHITE, 0.07)).at(x, 930, TOP_LEFT)
        for x in range(0, width, 400)
    ]
    line = rect(width, 10, clear(WHITE, 0.8)).at(0, GROUND + 40, TOP_LEFT)
    near = rect(width, height - 1350, vertical(darker(GRASS, 0.2), darker(GRASS, 0.3)))
    return canvas(
        width,
        height,
        sky,
        scenery.clouds(width, 400, seed=2).at(0, 20, TOP_LEFT),
        wall,
        stands,
        board,
        pitch,
        stripes,
        line,
        near.at(0, 1350, TOP_LEFT),
    )


def balloon(fill: str, edge: str) -> Art:
    """A speech balloon whose tail, in the right cap, leans down and back to the goalkeeper, who
    stands to the left of the goal that lies below the cap."""
    width, height = BALLOON
    body = rect(width - 8, BALLOON_BODY - 8, fill, 150, stroke=edge, thickness=8).at(4, 4, TOP_LEFT)
    base, tip = BALLOON_BODY - 14, height - 2
    tail = polygon([(246, base), (312, base), (226, tip)], edge, 4)
    inner = polygon([(258, base - 4), (298, base - 4), (236, tip - 14)], fill)
    return canvas(width, height, tail, body, inner)


TIME_BAR = (640, 56)
TIME_BAR_EDGE = 10


def time_bar_track() -> Art:
    """The time that a problem gives, under its balloon: cream in a dark rim, on the stands."""
    return pill(*TIME_BAR, CREAM, stroke=INK, thickness=6)


def time_bar_fill() -> Art:
    """The time that is left; the game shows it from the left, shortening."""
    width, height = TIME_BAR
    edge = TIME_BAR_EDGE
    return canvas(width, height, pill(width - 2 * edge, height - 2 * edge, AMBER))


def gap_line() -> Art:
    return pill(*GAP_LINE, INK)


def answer_card(mode: str, state: str) -> Art:
    """`state` is "on", "down" (pressed, and the answer when it is shown) or "off"."""
    width, height = CARD
    if state == "off":
        # A card turned off, or the wrong one that was chosen, is rimmed in a dark grey that
        # stands at 3:1 against the faces of the cards still on and of the answer's card.
        rim = rect(width, height, None, 50, OFF_RIM, 16)
        return canvas(width, height, slab(width, height, "#d9d4cc", radius=50, depth=14), rim)
    face = CARD_FACES[mode] if state == "on" else blend(CARD_FACES[mode], SUN, 0.55)
    return slab(width, height, face, radius=50, depth=14, pressed=state == "down")


def speaker(playing: bool) -> Art:
    sign = (
        symbol("speaker", SPEAKER * 0.5, WHITE)
        if not playing
        else emoji("speaker-high-volume", SPEAKER * 0.56)
    )
    return button(SPEAKER, sign, TEAL, pressed=playing)


def mark(bird: Art) -> Art:
    return birds.head(bird, MARK)


def ball() -> Art:
    return emoji("soccer-ball", BALL)


def shadow_picture() -> Art:
    return ellipse(*SHADOW, clear(INK, 0.25))


def trail(kind: str, frame: int) -> Art:
    """Behind the ball, pointing back along its flight; each frame flickers a little."""
    width, height = TRAIL
    wobble = [0, 6, -5][frame]
    if kind == "a":  # speed lines across the ball
        lines = [
            pill(width * share, 12, clear(WHITE, 0.75)).at(width - width * share / 2 - wobble, y)
            for share, y in ((0.8, 30 + wobble), (1.0, 56), (0.7, 82 - wobble))
        ]
        return canvas(width, height, lines)
    colours = (SUN, AMBER, CORAL) if kind == "b" else RAINBOW[:6]
    bands = []
    band = height / len(colours)
    for index, colour in enumerate(colours):
        length = width * (0.95 - 0.08 * abs(index - len(colours) / 2 + 0.5)) + wobble * (index % 2)
        bands.append(
            pill(length, band + 2, clear(colour, 0.85)).at(width - length / 2, band * (index + 0.5))
        )
    return canvas(width, height, bands).blurred(3)


# Across the goal's picture: the back post stands far enough out that a straight shot, which
# rests at the top of the net, lies wholly inside it.
NEAR_POST, BACK_POST, BAR_END = 250, 745, 600


def goal_back() -> Art:
    """The post at the back and the frame on the ground."""
    width, height = GOAL
    post = darker(WHITE, 0.12)
    mesh = goal_net(0).faded(0.35)
    return canvas(
        width,
        height,
        mesh,
        line([(BACK_POST, height - 8), (BACK_POST, 150)], post, 18),
        line([(NEAR_POST, height - 8), (BACK_POST, height - 8)], clear(post, 0.8), 12),
    )


def goal_net(frame: int) -> Art:
    """The mesh between the posts; its strands sway from frame to frame."""
    width, height = GOAL
    sway = [0, 8, -6][frame]
    strands = []
    for column in range(11):
        x = NEAR_POST + 20 + column * (BACK_POST - NEAR_POST - 20) / 10
        top = 44 + column * 9
        bend = sway * math.sin(column + 1)
        points = [(x, top), (x + bend, (top + height) / 2), (x + 10, height - 10)]
        strands.append(curve(points, clear(WHITE, 0.7), 5))
    for row_index in range(9):
        y = 70 + row_index * 54
        points = [(NEAR_POST, y), ((NEAR_POST + BACK_POST) / 2, y + sway + 12), (BACK_POST, y + 20)]
        strands.append(curve(points, clear(WHITE, 0.7), 5))
    return canvas(width, height, strands)


def goal_front() -> Art:
    """The near post and the crossbar, in front of the net and the ball."""
    width, height = GOAL
    return canvas(
        width,
        height,
        line([(NEAR_POST, height - 8), (NEAR_POST, 40)], WHITE, 24),
        line([(NEAR_POST, 40), (BAR_END, 90)], WHITE, 22),
        line([(BAR_END, 90), (BACK_POST, 150)], WHITE, 16),
    )
