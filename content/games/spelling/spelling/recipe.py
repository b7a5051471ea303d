"""All that the spelling game needs in the pack."""

from content.common.sounds import add_card_hits
from content.games.spelling.foliage import corner_leaves
from content.games.spelling.spelling import drawings, levels, tutorial
from content.games.spelling.spelling.drawings import BLUE_BALL, YELLOW_BALL, crystal_ball
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, add_tutorial, icon

BALLS = {
    "yellow_xsmall": (180, YELLOW_BALL),
    "yellow": (258, YELLOW_BALL),
    "blue_small": (228, BLUE_BALL),
    "blue_large": (260, BLUE_BALL),
}


def _icon() -> Art:
    balls = (
        crystal_ball(74, YELLOW_BALL, text(letter, 58, drawings.BROWN_LETTER).nudged(0, -4))
        for letter in "cat"
    )
    return icon(GRASS, emoji("cat-face", 116).at(125, 72), row(balls, -4).at(125, 162))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/Spelling")
    game["Spelling_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    for word in dict.fromkeys(word for *_, word in levels.problems()):
        game[f"WordImages/{levels.picture_file(word)}"] = drawings.word_picture(word)

    game["Background/spelling_background.jpg"] = drawings.clearing()
    game["Background/spelling_leaves_left.png"] = corner_leaves(LEAF)
    game["Background/spelling_leaves_right.png"] = corner_leaves(LEAF).flipped()

    for name, (size, colour) in BALLS.items():
        game[f"Balls/Spelling_crystalball_{name}.png"] = crystal_ball(size, colour)
    game["GameBoard/spelling_frame.png"] = drawings.frame()
    game["GameBoard/spelling_frame_hole.png"] = drawings.slot_hole(278)
    game["GameBoard/spelling_frame_hole_xsmall.png"] = drawings.slot_hole(192)
    game["GameBoard/spelling_wordimage_edge_gradient.png"] = drawings.picture_edge()
    game["Platform/Spelling_platform.png"] = drawings.platform()
    game["Platform/Spelling_platform_hole.png"] = drawings.platform_hole()
    game["Platform/Spelling_platform_hole_shadow.png"] = drawings.ball_shadow()

    add_card_hits(game)

    film = tutorial.film()
    add_tutorial(pack, "Spelling", film)
    add_menu_pictures(
        pack, "Spelling", _icon(), film.still(film.seconds).cropped(0, 70, WIDTH, 1632)
    )
