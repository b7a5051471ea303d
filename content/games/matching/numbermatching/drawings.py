"""The number matching game's cards: numerals, dots laid out as on a ten frame, and groups of
things."""

from content.kit import *

CARD_SIZE = (450, 570)
FACE_WIDTH = 380
NUMERAL_SIZE = 300
DOT = 52
LARGEST_THING = 210
FACE_HEIGHT = 460
DOT_GAP = 18
#: Card colours, by the kind of face, so that the two cards of a pair never share one.
NUMERAL_BORDER = INDIGO
DOTS_BORDER = CORAL
THINGS_BORDER = TEAL
FIRST_TEN = CORAL
SECOND_TEN = INDIGO


def numeral_card(number: int) -> Art:
    size = NUMERAL_SIZE if number < 10 else NUMERAL_SIZE * 0.8
    return card(*CARD_SIZE, NUMERAL_BORDER, text(str(number), size, INK))


def _frame_of(count: int, colour: str, counted: bool) -> Art:
    """Up to ten dots in two columns of five, filled from the top, left before right; without the
    `counted` dots, the frame that they lie on."""
    dot = circle(DOT, colour if counted else clear(colour))
    place = circle(DOT, clear(colour, 0.12))
    cells = [dot if index < count else place for index in range(10)]
    rows = [row(cells[start : start + 2], DOT_GAP) for start in range(0, 10, 2)]
    board = column(rows, DOT_GAP)
    return rect(board.width + 36, board.height + 36, lighter(SAND, 0.5), 22).holding(board)


def dots_card(number: int, counted: bool = True) -> Art:
    """One ten frame to ten, two beyond: tens are seen at a glance."""
    frames = [_frame_of(min(number, 10), FIRST_TEN, counted)]
    if number > 10:
        frames.append(_frame_of(number - 10, SECOND_TEN, counted))
    return card(*CARD_SIZE, DOTS_BORDER, row(frames, 30).fit(FACE_WIDTH, 470))


def things_card(number: int, thing: str) -> Art:
    """So many things in the rows that let them be largest, filling the card's face, none larger
    than a few would be."""

    def room(columns: int) -> float:
        return min(FACE_WIDTH / columns, FACE_HEIGHT / -(-number // columns))

    columns = max(range(1, 6), key=room)
    size = min(room(columns) * 0.88, LARGEST_THING)
    things = grid([emoji(thing, size) for _ in range(number)], columns, size * 0.1)
    return card(*CARD_SIZE, THINGS_BORDER, things)
