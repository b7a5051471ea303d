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
LINE_WIDTH = 2300
BUTTON_SIZE = 600
TEASER_SIZE = 440


def blackboard() -> Art:
    slate = rect(WIDTH - 120, HEIGHT - 120, vertical(lighter(BOARD, 0.06), BOARD), 30)
    smudges = (
        ellipse(w, h, clear(CHALK, 0.03)).at(x, y)
        for x, y, w, h in ((500, 500, 700, 260), (1900, 1300, 800, 300), (1400, 300, 500, 160))
    )
    return canvas(WIDTH, HEIGHT, rect(WIDTH, HEIGHT, FRAME), slate.holding(smudges))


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
    game["wordtracing_blackboard.jpg"] = blackboard()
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
