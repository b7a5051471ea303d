"""The number matching game's cards: numerals, dots laid out as on a ten frame, and groups of
things."""

from content.kit import *

CARD_SIZE = (450, 570)
#: What a card's face may fill of its paper, 405 by 502, clear of its rim.
FACE_WIDTH = 370
FACE_HEIGHT = 464
NUMERAL_SIZE = 300
DOT = 52
#: Between two dots of a frame, around them on the frame, and between two frames; no more, so that
#: the dots are as large as the card's height lets five of them be, and two frames its width.
DOT_GAP = 14
FRAME_MARGIN = 12
FRAMES_GAP = 20
#: The least room between two counted things, for their height: closer, a child's finger and eye
#: take two for one.
THING_GAP = 0.2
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
    side, down = board.width + 2 * FRAME_MARGIN, board.height + 2 * FRAME_MARGIN
    return rect(side, down, lighter(SAND, 0.5), 22).holding(board)


def dots_card(number: int, counted: bool = True) -> Art:
    """One ten frame to ten, two beyond: tens are seen at a glance."""
    frames = [_frame_of(min(number, 10), FIRST_TEN, counted)]
    if number > 10:
        frames.append(_frame_of(number - 10, SECOND_TEN, counted))
    return card(*CARD_SIZE, DOTS_BORDER, row(frames, FRAMES_GAP).fit(FACE_WIDTH, FACE_HEIGHT))


def things_card(number: int, thing: str) -> Art:
    """So many things in the rows that let them be largest, measured by their own outline rather
    than by the square of their picture, and spread over the card's face with its spare room
    shared out between them. One is drawn as large as two in a column: its size does not stand for
    the number."""
    shape = emoji(thing).trimmed()
    width_for_height = shape.width / shape.height

    def height_in(columns: int) -> float:
        rows = -(-number // columns)
        across = FACE_WIDTH / (columns * width_for_height + (columns - 1) * THING_GAP)
        return min(across, FACE_HEIGHT / (rows + (rows - 1) * THING_GAP))

    columns = max(range(1, number + 1), key=height_in)
    rows = -(-number // columns)
    height = min(height_in(columns), FACE_HEIGHT / (2 + THING_GAP))
    drawn = shape.scaled(height / shape.height)

    def gap(count: int, side: float, room: float) -> float:
        """The spare room goes between the things, a third of a gap at either end."""
        return max(THING_GAP * height, (room - count * side) / (count - 1 / 3))

    across, down = gap(columns, drawn.width, FACE_WIDTH), gap(rows, height, FACE_HEIGHT)
    lines = (
        row([drawn] * min(columns, number - start), across) for start in range(0, number, columns)
    )
    return card(*CARD_SIZE, THINGS_BORDER, column(lines, down))
