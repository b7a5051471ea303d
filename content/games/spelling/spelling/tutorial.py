"""The spelling game's tutorial: a hand puts the c and the t back into "cat"."""

from content.common.vocabulary import WORDS
from content.games.spelling.foliage import corner_leaves
from content.games.spelling.spelling import drawings
from content.kit import *

WORD = "cat"
MISSING = "ct"
OFFERED = "tmc"
FRAME_TOP = 80


def _slot_centre(letter: str) -> Point:
    return 1280 + 296 * (WORD.index(letter) - 1), FRAME_TOP + drawings.SLOT_Y


def _shelf_x(letter: str) -> float:
    return 1280 + 268 * (OFFERED.index(letter) - 1)


def _placed_ball(letter: str) -> Art:
    face = text(letter, 210, drawings.BROWN_LETTER, bold=False).nudged(0, -12)
    return drawings.crystal_ball(258, drawings.YELLOW_BALL, face).at(*_slot_centre(letter))


def _offered_ball(letter: str) -> Art:
    face = text(letter, 160, drawings.BLUE_LETTER, bold=False).nudged(0, -12)
    return drawings.crystal_ball(228, drawings.BLUE_BALL, face).at(_shelf_x(letter), 1536)


def _screen() -> Art:
    picture = drawings.word_picture(WORDS[WORD]).holding(drawings.picture_edge())
    return drawings.clearing().holding(
        corner_leaves(LEAF).at(0, 0, TOP_LEFT),
        corner_leaves(LEAF).flipped().at(WIDTH, 0, TOP_RIGHT),
        drawings.frame().holding(picture.at(*drawings.PICTURE_CENTRE)).at(1280, FRAME_TOP, TOP),
        (drawings.slot_hole(278).at(*_slot_centre(letter)) for letter in WORD),
        drawings.platform().at(WIDTH / 2, HEIGHT, BOTTOM),
        (drawings.platform_hole().at(_shelf_x(letter), 1633) for letter in OFFERED),
        (_placed_ball(letter) for letter in WORD if letter not in MISSING),
    )


def film() -> Film:
    story = Film(_screen())
    balls = {letter: story.show(_offered_ball(letter)) for letter in OFFERED}
    story.say("Cat. Put the missing letters back.")
    for letter in MISSING:
        story.say(letter, wait=False, voice=letter_name(letter))
        story.drag(balls[letter], *_slot_centre(letter))
        story.hide(balls[letter])
        story.show(_placed_ball(letter))
        story.wait(0.4)
    story.rest_hand()
    story.say("Cat!")
    story.play("star")
    story.wait(1)
    return story
