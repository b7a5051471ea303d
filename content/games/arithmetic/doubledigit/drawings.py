"""Column sums in a spiral notebook on a school desk, beside a chalkboard pad of keys."""

from content.kit import *

NOTEBOOK = (1228, 1612)
KEY = (286, 174)
COVER = INDIGO
PAPER_INK = "#2d6ea6"  # the colour that the game writes its digits in
LINE = "#bcd7ee"
MARGIN = "#f0a49c"

#: Where the page lies within the notebook, and the pitch of its lines.
PAGE_LEFT, PAGE_TOP, PAGE_RIGHT, PAGE_BOTTOM = 34, 74, 1194, 1580
LINE_PITCH = 100
#: The spiral: ring centres along the top, left clear of the trash in the right corner.
RING_COUNT, RING_FIRST, RING_PITCH, RING_Y = 11, 96, 86, 70
TRASH = (124, 146)


#: The pencil stands upright between the pad and the notebook, in the narrow strip of desk that
#: every shape of window shows between them, and within the part of the desk that it shows
#: above and below them: at the desk's foot, a wide window cut it off.
PENCIL_SIZE = 180
PENCIL_PLACE = (1271, 1330)
#: The ruler lies along the desk's top, above what a wide window shows of it, rather than with a
#: corner in sight at the edge, and between the back arrow and the progress dots, which in the
#: middle of the top would lie on it.
RULER_PLACE = (720, 86)


def desk() -> Art:
    """The desk top, with a ruler and a pencil, out of the way of the work."""
    top = scenery.boards(colour=lighter(WOOD, 0.12), count=7)
    side = PENCIL_SIZE * 1.5  # the room that the pencil turns in, so that none of it is cut
    pencil = canvas(side, side, emoji("pencil", PENCIL_SIZE).at(side / 2, side / 2))
    pencil = pencil.rotated(45).at(*PENCIL_PLACE)
    ruler = rect(700, 70, SUN, 10, darker(SUN, 0.3), 4).rotated(8).at(*RULER_PLACE)
    return top.holding(ruler, pencil).rounded(0)


def notebook() -> Art:
    """The cover and the edges of the pages beneath the top one."""
    cover = rect(*NOTEBOOK, COVER, 48).holding(
        rect(NOTEBOOK[0] - 24, NOTEBOOK[1] - 30, darker(COVER, 0.2), 40).at(622, 812)
    )
    edges = [
        rect(PAGE_RIGHT - PAGE_LEFT, PAGE_BOTTOM - PAGE_TOP, darker(CREAM, 0.06 * step), 16).at(
            614 + 4 * step, 827 + 6 * step
        )
        for step in (3, 2, 1)
    ]
    return canvas(*NOTEBOOK, cover, edges)


def top_page() -> Art:
    """A lined sheet with a red margin, as a school exercise book has."""
    width, height = PAGE_RIGHT - PAGE_LEFT, PAGE_BOTTOM - PAGE_TOP
    lines = [line([(0, y), (width, y)], LINE, 4) for y in range(LINE_PITCH * 2, height, LINE_PITCH)]
    margin = line([(130, 0), (130, height)], MARGIN, 5)
    sheet = rect(width, height, "#fffdf6", 16).holding(lines, margin)
    return canvas(*NOTEBOOK, sheet.at(PAGE_LEFT, PAGE_TOP, TOP_LEFT))


def binding() -> Art:
    """The metal spiral that holds the pages, drawn over them."""
    hole = circle(30, darker(COVER, 0.35))
    ring = curve([(0, 36), (14, -14), (44, -14), (52, 36)], "#9aa3ad", 13)
    rings = [
        group(hole.at(x, RING_Y + 20), ring.at(x + 4, RING_Y))
        for x in range(RING_FIRST, RING_FIRST + RING_COUNT * RING_PITCH, RING_PITCH)
    ]
    return canvas(*NOTEBOOK, rings)


def trash(pressed: bool) -> Art:
    """The wastebasket that wipes the scribbles. Its top right corner hangs from the binding."""
    basket = emoji("wastebasket", 118)
    plate = slab(*TRASH, CORAL if pressed else CREAM, basket.at(62, 66), pressed=pressed)
    return plate


def key(pressed: bool) -> Art:
    return slab(*KEY, darker(LEAF, 0.25) if pressed else CREAM, pressed=pressed)


def clear_icon() -> Art:
    return symbol("left", 110, CORAL)


def enter_icon() -> Art:
    return symbol("tick", 120, darker(LEAF, 0.15))


def written(text_: str, x: float, y: float) -> Art:
    return text(text_, 186, PAPER_INK).at(x, y)


def sum_on_page(first: int, sign: str, second: int) -> Art:
    """A page as the game writes it, for the menus' pictures."""
    right = 614
    return top_page().holding(
        text(f"{first}", 186, PAPER_INK).at(right, 400, RIGHT),
        text(f"{sign} {second}", 186, PAPER_INK).at(right, 600, RIGHT),
        rect(420, 20, PAPER_INK).at(right + 20, 690, RIGHT),
    )
