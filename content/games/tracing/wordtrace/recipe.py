"""All that word tracing needs in the pack: a blackboard, its lines, the teasers and the videos."""

from content.common.vocabulary import WORDS
from content.games.tracing.lettertrace import films
from content.games.tracing.wordtrace import levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

BOARD = "#24402f"  # dark green slate, under cream and green chalk
CHALK = "#fff9ed"
GREEN_CHALK = "#b3e64f"
FRAME = WOOD
# Wider than the widest window, so that the lines run on under the frame.
LINE_WIDTH = 4400
FRAME_SIDE = 400
FRAME_WIDTH = 60
BUTTON_SIZE = 600
TEASER_SIZE = 440


def slate() -> Art:
    """The board without its frame, which the game lays along the window's edges."""
    smudges = (
        ellipse(w, h, clear(CHALK, 0.03)).at(x, y)
        for x, y, w, h in ((500, 500, 700, 260), (1900, 1300, 800, 300), (1400, 300, 500, 160))
    )
    return rect(WIDTH, HEIGHT, vertical(lighter(BOARD, 0.06), BOARD)).holding(smudges)


def board_frame() -> Art:
    """Wood around a rounded opening, to be stretched as a nine-slice."""
    opening = FRAME_SIDE - 2 * FRAME_WIDTH
    wood = rect(FRAME_SIDE, FRAME_SIDE, vertical(lighter(FRAME, 0.05), FRAME))
    rim = rect(opening + 12, opening + 12, None, 36, stroke=darker(FRAME, 0.25), thickness=6)
    middle = FRAME_SIDE / 2
    return canvas(
        FRAME_SIDE,
        FRAME_SIDE,
        wood.without(rect(opening, opening, BLACK, 30).at(middle, middle)),
        rim.at(middle, middle),
    )


def blackboard() -> Art:
    opening = (WIDTH - 2 * FRAME_WIDTH, HEIGHT - 2 * FRAME_WIDTH)
    framed = rect(WIDTH, HEIGHT, FRAME).without(rect(*opening, BLACK, 30).at(WIDTH / 2, HEIGHT / 2))
    return slate().holding(framed)


def guide_line(dashed: bool) -> Art:
    return line([(0, 8), (LINE_WIDTH, 8)], clear(CHALK, 0.5), 8, dash=40 if dashed else 0)


def teaser(word: str) -> Art:
    return card(TEASER_SIZE, TEASER_SIZE, AMBER, WORDS[word].picture(TEASER_SIZE * 0.7))


def unknown_teaser() -> Art:
    return card(TEASER_SIZE, TEASER_SIZE, AMBER, text("?", 300, INK))


def tapes() -> Art:
    strip = rect(200, 60, clear(SAND, 0.85), 6)
    return canvas(
        TEASER_SIZE + 120,
        TEASER_SIZE + 120,
        strip.rotated(-35).at(70, 60),
        strip.rotated(35).at(TEASER_SIZE + 50, 60),
    )


def _icon() -> Art:
    return icon(
        BOARD, text("cat", 120, CHALK).at(125, 110), line([(40, 170), (210, 170)], GREEN_CHALK, 8)
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("WordTrace")
    game["WordTrace_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["wordtracing_blackboard.jpg"] = slate()
    game["wordtracing_frame.png"] = board_frame()
    game["wordtracing_topbottom_line.png"] = guide_line(dashed=False)
    game["wordtracing_middle_line.png"] = guide_line(dashed=True)
    game["wordtracing_button_next_transparent.png"] = canvas(BUTTON_SIZE, BUTTON_SIZE)
    game["wordtracing_button_next_shadow.png"] = canvas(
        BUTTON_SIZE, BUTTON_SIZE, shadow(TEASER_SIZE + 40, TEASER_SIZE + 40).at(300, 320)
    )
    game["wordtracing_button_next_effect.png"] = glow(BUTTON_SIZE)
    game["tracing_image_tapes.png"] = tapes()
    game["Teasers/c_3f.png"] = unknown_teaser()
    for word in sorted(levels.words()):
        game[f"Teasers/{levels.teaser_name(word)}"] = teaser(word)
        game[f"BonusVideos/{levels.video_name(word)}"] = films.bonus(word)
    board = blackboard().holding(text("cat", 700, CHALK).at(WIDTH / 2, HEIGHT / 2))
    add_menu_pictures(pack, "WordTracing", _icon(), board)
