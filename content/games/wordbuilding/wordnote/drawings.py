"""The word note: its desk, the ruled note, the wooden plate, the paper pieces and their glow."""

from content.kit import *
from content.kit.widgets import paper as sheet_of_paper

LETTER = (160, 180)
PAPER_GAP = 12  # between the papers of two pieces side by side on the note
NOTE_TOP, NOTE_BOTTOM = 689, 1229  # of the cells, in the game's area (y up)
#: Wider than the game's area, so that the sheet reaches beyond its first and last cells, which
#: touch the area's edges.
NOTE_SPILL = 40
NOTE_SIZE = (2560 + 2 * NOTE_SPILL, 1140)
PLATE_SIZE = (2560, 680)
NOTE_CORNER_FOLD = 440  # along each edge of the sheet, which begins 20 left of the game's area
ANSWER_CARD = (1640, 400)
#: The photo's frame, which the game turns by 10 degrees near the window's top: small enough that
#: its upper corner keeps the back arrow's margin of 25 from the top. The picture, `PHOTO_PICTURE`
#: square, stands in a window with a wider white edge below it, as on a print.
PHOTO_FRAME = (380, 364)
PHOTO_WINDOW = (332, 296)
PHOTO_WINDOW_MIDDLE = 172  # from the frame's top
PHOTO_PICTURE = 260
ANSWER_MIDDLE = 1800 - 910  # of a solved word, from the top
#: Paper colours for each number of letters; the dark ones carry white letters, and are dark
#: enough for them to stand at 4.5 to 1. None is the note's own cream, so that a piece laid on the
#: note still shows as a piece.
SINGLE = ["#f9d5b5", SAND, "#ffe9a8", "#d9f0c0", "#cfe8f7", INDIGO, "#ffd9cf", "#e8dcf5", "#fff1c9",
          "#d7f1ec", "#fde2ee", "#f2f2f2", "#ffe0b2", "#e3f2d0", darker(TEAL, 0.35),
          darker(PLUM, 0.15), "#fff6da", "#dfe9ff", "#ffe4d6", "#eef7df", "#f6e6ff", "#fff0e0",
          darker(CORAL, 0.2), "#e6f4f7", darker(WATER, 0.35)]  # fmt: skip
DOUBLE = ["#ffe0b2", "#d9f0c0", INDIGO, "#cfe8f7", "#ffd9cf", "#fff1c9", "#e8dcf5"]
TRIPLE = ["#ffe9a8", "#d7f1ec", "#fde2ee", darker(PLUM, 0.15)]
QUAD = ["#fde2ee", "#dfe9ff", "#ffe9a8"]
#: The papers, counted from 1, on which the game sets white letters; on the others, dark grey.
WHITE_LETTERED = {1: (6, 15, 16, 23, 25), 2: (3,), 3: (4,), 4: ()}
LETTER_GREY = "#41403e"
PAPERS = {1: SINGLE, 2: DOUBLE, 3: TRIPLE, 4: QUAD}


def desk() -> Art:
    """The desk that the note lies on: its middle, hidden by the note, is a word card with a glow,
    on which a solved word is shown when the desk covers the note."""
    return _bare_desk().holding(word_card().at(WIDTH / 2, ANSWER_MIDDLE))


def _bare_desk() -> Art:
    return scenery.boards(WIDTH, HEIGHT, lighter(WOOD, 0.15), count=9).holding(
        rect(WIDTH, HEIGHT, radial(clear(WHITE, 0.25), clear(WHITE)))
    )


def word_card() -> Art:
    """A card wide enough for the longest word, nine letters on the note's pitch."""
    width, height = ANSWER_CARD
    sheet = sheet_of_paper(width, height, colour=CREAM)
    twinkles = [
        sparkle(size, SUN).at(x, y)
        for size, x, y in ((90, 120, 70), (60, 230, 420), (80, width + 260, 110), (56, width + 150, 470))
    ]  # fmt: skip
    return canvas(width + 400, height + 300,
                  glow(width + 380, lighter(SUN, 0.35), height + 280).at((width + 400) / 2, (height + 300) / 2),
                  shadow(width, 70, 0.25).at((width + 400) / 2, height + 160),
                  sheet.at((width + 400) / 2, (height + 300) / 2), twinkles)  # fmt: skip


def note() -> Art:
    """A ruled sheet: the question on its upper part, and three rows of sixteen cells below, its
    margin left of the first column."""
    width, height = NOTE_SIZE
    top_of_cells = 1800 - NOTE_BOTTOM  # from the sheet's top, which lies on the screen's
    inset = 20  # of the sheet from the picture's sides and bottom
    corner = 30
    ends = (inset + corner, width - inset - corner)  # of the rules, clear of the round corners
    margin = NOTE_SPILL - inset - 8  # in the sheet, just left of the first column
    sheet = (
        rect(width - 2 * inset, height - inset, CREAM, corner)
        .holding(line([(margin, 0), (margin, height - inset)], lighter(CORAL, 0.3), 5))
        .without(_folded_corner())
    )
    rules = [
        line(
            [
                (ends[0], top_of_cells + row * LETTER[1]),
                (ends[1], top_of_cells + row * LETTER[1]),
            ],
            lighter(INDIGO, 0.45),
            5,
        )  # fmt: skip
        for row in range(4)
    ]
    ticks = [
        line(
            [
                (NOTE_SPILL + column * LETTER[0], top_of_cells),
                (NOTE_SPILL + column * LETTER[0], top_of_cells + 3 * LETTER[1]),
            ],
            lighter(INDIGO, 0.7),
            3,
            dash=14,
        )  # fmt: skip
        for column in range(1, 16)
    ]
    return canvas(width, height, sheet.at(width / 2, (height - 20) / 2), rules, ticks)


def _folded_corner() -> Art:
    """The sheet's top-left corner, folded under so that the back arrow, which stands there on
    every shape of window, lies on the desk."""
    leg, spill = NOTE_CORNER_FOLD, 40
    return polygon([(-spill, -spill), (leg + spill, -spill), (-spill, leg + spill)], BLACK)


def plate() -> Art:
    width, height = PLATE_SIZE
    wood = scenery.boards(width, height, WOOD, count=3)
    return wood.rounded(40).holding(rect(width, 18, darker(WOOD, 0.25)).at(width / 2, 9))


def paper(letters: int, colour: str) -> Art:
    """As wide as its cells less PAPER_GAP, which the game takes for the piece's size, so that two
    pieces laid side by side on the note, whose cells touch, stand apart."""
    width, height = LETTER[0] * letters - PAPER_GAP, LETTER[1]
    face = rect(width - 6, height - 14, colour, 22)
    fold = polygon([(width - 43, 0), (width - 3, 0), (width - 3, 40)], darker(colour, 0.12))
    return canvas(width, height, shadow(width - 2, height - 8, opacity=0.2).at(width / 2, height / 2 + 5),
                  face.at(width / 2, height / 2 - 3), fold)  # fmt: skip


def highlight(letters: int) -> Art:
    width, height = LETTER[0] * letters + 30, LETTER[1] + 30
    return rect(width, height, clear(SUN, 0.25), 30, stroke=SUN, thickness=10)


def photo_frame(picture: Art | None = None) -> Art:
    width, height = PHOTO_FRAME
    window = rect(*PHOTO_WINDOW, "#eef6fb", 10).at(width / 2, PHOTO_WINDOW_MIDDLE)
    frame = slab(width, height, WHITE, radius=18).holding(window)
    return frame.holding(picture.at(width / 2, PHOTO_WINDOW_MIDDLE - 2)) if picture else frame


def speaker(active: bool) -> Art:
    colour = AMBER if active else SKY
    return button(200, "speaker", colour, pressed=active)
