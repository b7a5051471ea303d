"""The pictures of the problem screens. The views are laid out for these sizes."""

from content.kit import *

PAPER = "#fffdf7"
HOLLOW = "#efe4cb"
PENCIL = "#9b8460"
#: A pressed answer card: a warmer face in a deep amber rim, which stands at 3:1 against the cream
#: of a card unpressed while the face keeps the card's words dark on light.
LIT = blend(CREAM, SUN, 0.3)
LIT_RIM = darker(AMBER, 0.4)
LIT_RIM_WIDTH = 12

#: Nine-slice pictures: only their middle thirds are stretched.
BOX_SIZE, CARD_SIZE, CARD_RADIUS = 240, 150, 36
DOT_SIZE = 110
PAD_SIZE = (1137, 1380)
KEY_SIZE = (240, 178)
FRAME_SIZE = (518, 400)


def background() -> Art:
    """A hen yard. The problems cover most of it, so its life is along the top."""
    width, height, fence_foot = 3200, 1800, 312
    lawn = vertical(lighter(GRASS, 0.45), lighter(GRASS, 0.1), GRASS)  # Questions stand on it.
    return canvas(
        width,
        height,
        scenery.sky(width, 900).at(0, 0, TOP_LEFT),
        scenery.cloud(260).at(860, 110),
        scenery.cloud(200).at(2250, 90),
        scenery.hills(width, 190, 700, GRASS, swell=30, bumps=3, seed=4),
        scenery.hills(width, 270, height, lawn, swell=10, seed=1),
        scenery.fence(width, 120, CREAM).at(0, fence_foot, BOTTOM_LEFT),
        scenery.scattered(scenery.tuft(70, GRASS), 60, (0, 640, width, 1140), seed=3),
        standing(emoji("nest-with-eggs", 170), 2440, 318),
        standing(emoji("front-facing-baby-chick", 130), 2610, 318),
    ).scaled(0.75)


def question_box() -> Art:
    return card(BOX_SIZE, BOX_SIZE, WOOD, paper=PAPER)


CARD_DEPTH = 16


def answer_card() -> Art:
    return slab(CARD_SIZE, CARD_SIZE, CREAM, radius=CARD_RADIUS, depth=CARD_DEPTH)


def lit_answer_card() -> Art:
    rim = LIT_RIM_WIDTH
    face = rect(CARD_SIZE - 2 * rim, CARD_SIZE - CARD_DEPTH - 2 * rim, LIT, CARD_RADIUS - rim)
    return slab(CARD_SIZE, CARD_SIZE, LIT_RIM, face, radius=CARD_RADIUS, depth=CARD_DEPTH)


def card_shade() -> Art:
    return rect(CARD_SIZE, CARD_SIZE, clear(BLACK, 0.2), CARD_RADIUS)


def speaker(size: float, disc: float, lit: bool) -> Art:
    """`size` is what takes touches."""
    halo = circle(size, clear(SUN, 0.4)) if lit else None
    return canvas(size, size, halo, button(disc, "speaker", CORAL if lit else INDIGO))


def empty_slot(width: float, height: float, lit: bool = False) -> Art:
    fill, pen = (lighter(SUN, 0.55), AMBER) if lit else (HOLLOW, PENCIL)
    return rect(width, height, fill, CARD_RADIUS, stroke=pen, thickness=7, dash=18)


def gap(width: float, height: float) -> Art:
    return empty_slot(width, height).holding(symbol("question", min(width, height) * 0.5, PENCIL))


def dot(colour: str) -> Art:
    return ball(DOT_SIZE - 8, colour).over(circle(DOT_SIZE, darker(colour, 0.35))).padded(4)


def taken_dot() -> Art:
    return circle(DOT_SIZE, None, stroke=darker(AMBER), thickness=7, dash=12)


def ten_frame() -> Art:
    cells = (circle(DOT_SIZE - 6, HOLLOW).at(92 + 146 * index, 66) for index in range(10))
    halves = line([(749, 14), (749, 118)], PENCIL, 4)
    return rect(1498, 132, WHITE, 40, stroke=PENCIL, thickness=5).holding(cells, halves)


def acorn() -> Art:
    nut = path("M22 72C16 140 50 178 80 192C110 178 144 140 138 72Z", "#d9913f")
    gleam = path("M44 106Q46 140 66 160", None, lighter("#d9913f", 0.45), 9)
    stalk = path("M80 36Q78 16 94 8", None, darker(BARK), 13)
    cap = path("M10 82C6 12 154 12 150 82Q80 106 10 82Z", BARK)
    scales = path("M32 68q12 14 24 2q12 14 24 2q12 12 24 -2q12 12 24 -2", None, darker(BARK), 5)
    return canvas(160, 196, nut, gleam, stalk, cap, scales)


def pad() -> Art:
    width, height = PAD_SIZE
    display = rect(860, 250, PAPER, 40, stroke=darker(TEAL, 0.4), thickness=12)
    well = rect(820, 822, darker(TEAL, 0.2), 60)
    keys_middle = height - 569
    return slab(width, height, TEAL).holding(
        display.at(width / 2, 200), well.at(width / 2, keys_middle)
    )


def key(pressed: bool, enter: bool = False) -> Art:
    if enter:
        return slab(*KEY_SIZE, AMBER, symbol("tick", 100, INK), pressed=pressed)
    return slab(*KEY_SIZE, CREAM, pressed=pressed)


def erase_sign() -> Art:
    tag = polygon([(8, 48), (46, 8), (132, 8), (132, 88), (46, 88)], CORAL, 8)
    return canvas(140, 96, tag, symbol("cross", 52).at(86, 48))


def drawings() -> dict[str, Art]:
    return {
        "pretest-layout-bg": background(),
        "pretest-questionbox": question_box(),
        "pretest-answer-normal": answer_card(),
        "pretest-answer-active": lit_answer_card(),
        "pretest-answer-normal-shade": card_shade(),
        "pretest-speaker-normal": speaker(440, 360, lit=False),
        "pretest-speaker-active": speaker(440, 360, lit=True),
        "pretest-speaker-normal-s": speaker(190, 140, lit=False),
        "pretest-speaker-active-s": speaker(190, 140, lit=True),
        "pretest-math-emptyslot-s": empty_slot(204, 312),
        "pretest-math-emptyslot-active-s": empty_slot(204, 312, lit=True),
        "pretest-math-emptyslot": empty_slot(485, 516),
        "pretest-math-emptyslot-active": empty_slot(485, 516, lit=True),
        "pretest-literacy-emptyslot": empty_slot(2012, 152),
        "pretest-literacy-emptyslot-active": empty_slot(2012, 152, lit=True),
        "pretest-math-emptyanswer-dotted-large": gap(320, 320),
        "pretest_math_acorn": acorn(),
        "pretest_math_dot_yellow": dot(SUN),
        "pretest_math_dot_blue": dot(WATER),
        "pretest_math_dot_yellow_empty": taken_dot(),
        "pretest_math_10set_outline": ten_frame(),
        "pretest-math-calculator-bg": pad(),
        "pretest_math_calculator_button_normal": key(pressed=False),
        "pretest_math_calculator_button_active": key(pressed=True),
        "pretest_math_calculator_button_enter_normal": key(pressed=False, enter=True),
        "pretest_math_calculator_button_enter_active": key(pressed=True, enter=True),
        "pretest_math_calculator_back": erase_sign(),
        "egg_quiz_cards_blank": rect(146, 222, WHITE, 22, stroke=AMBER, thickness=7),
        "pretest_picture_withoutbg": rect(*FRAME_SIZE, WHITE, CARD_RADIUS, SAND, thickness=8),
        "pretest_filltheblank": gap(*FRAME_SIZE),
        "pretest_arrow": symbol("right", 62, WOOD),
    }
