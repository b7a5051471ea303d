"""The equation maker's levels: first the two rows of an equation, numbers and pictures, with the
answers below and then above; then the whole equation built from cards under counting pictures,
up to a ten and more; at last the same number added again and again."""

from collections.abc import Iterator

from content.core.lessons import MATH, paced

TWO_ROWS, PICTURE_SUM, REPEATED = "A", "B", "C"
PLUS, MINUS, EITHER = "P", "M", "R"
#: Answers and distractors on the panel: three and two, or five and one.
TWO_ROW_PANEL, PICTURE_SUM_PANEL = 5, 6

#: Kind, sign, smallest number, sums up to, repeats, answers in the upper row, cards on the panel.
LEVELS = [
    (TWO_ROWS, PLUS, 1, 6, 0, 0, TWO_ROW_PANEL),
    (TWO_ROWS, PLUS, 1, 6, 0, 1, TWO_ROW_PANEL),
    (TWO_ROWS, PLUS, 1, 8, 0, 0, TWO_ROW_PANEL),  # levels 3 and 4 show the pictures on top
    (TWO_ROWS, MINUS, 1, 8, 0, 2, TWO_ROW_PANEL),
    (TWO_ROWS, EITHER, 1, 10, 0, 3, TWO_ROW_PANEL),
    (PICTURE_SUM, PLUS, 1, 6, 0, 0, PICTURE_SUM_PANEL),
    (PICTURE_SUM, MINUS, 2, 9, 0, 0, PICTURE_SUM_PANEL),
    (PICTURE_SUM, EITHER, 1, 10, 0, 0, PICTURE_SUM_PANEL),
    (PICTURE_SUM, PLUS, 6, 15, 0, 0, PICTURE_SUM_PANEL),
    (PICTURE_SUM, MINUS, 5, 15, 0, 0, PICTURE_SUM_PANEL),
    (REPEATED, PLUS, 0, 0, 2, 0, 0),
    (REPEATED, PLUS, 0, 0, 3, 0, 0),
    (REPEATED, PLUS, 0, 0, 4, 0, 0),
    (REPEATED, PLUS, 0, 0, 5, 0, 0),
]

#: Small sums where the course adds within ten, past ten with its sums to twenty, and the repeated
#: sums with times.
LESSONS = paced(
    "EquationMaker",
    MATH,
    {2: [1, 2], 3: [3, 4], 4: [5], 5: [6, 7], 6: [8, 9, 10], 8: [11, 12], 9: [13, 14]},
)

HEADER = "# name level kind sign smallest largest repeats upper panel"


def text() -> str:
    rows: Iterator[str] = (
        " ".join(map(str, ("row", level, *settings))) for level, settings in enumerate(LEVELS, 1)
    )
    return "\n".join((HEADER, *rows)) + "\n"
