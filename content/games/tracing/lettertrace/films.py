"""Letter tracing's tutorial, and the bonus video of each word."""

from content.common.vocabulary import WORDS
from content.games.tracing.lettertrace import drawings
from content.kit import *
from content.toolkit.video_players import BONUS_SIZE
from content.tracing.field import cursor
from content.tracing.lettering import half_traced, inked, strokes_of

#: The game's layout, from the top left.
FIELD_HEIGHT = 1530
FIELD_CENTRE = (1280, 1034.5)
OUTER_LINES = (399.5, 1400.5)
MIDDLE_LINE = 734.5
STROKE_WIDTH = 80
PALE = lighter(drawings.WET_SAND, 0.6)
#: As in the game, each pale band lies in a thin brown edge, or it would hardly show on the sand.
EDGE = rgb(135, 88, 40)
EDGE_WIDTH = 8
CURSOR = cursor(206)

BONUS_GROUND = 900
FIGURE_SIZE = 680
#: When the game speaks the letter and the word. The video lasts until the word has been said.
LETTER_TIME, WORD_TIME = 1.2, 3.6
FRAME_WIDTH = 26
HOPS = 3
SPARKLES = ((340, 700), (1450, 700), (400, 420), (1390, 420), (560, 180), (1230, 180))


def _lined_sand() -> Art:
    lines = [drawings.outer_line().at(WIDTH / 2, y) for y in OUTER_LINES]
    return drawings.beach().holding(lines, drawings.middle_line().at(WIDTH / 2, MIDDLE_LINE))


def _outlined(strokes: list[list[Point]]) -> list[Art]:
    return [
        *inked(strokes, EDGE, STROKE_WIDTH + 2 * EDGE_WIDTH),
        *inked(strokes, PALE, STROKE_WIDTH),
    ]


def work_under_way() -> Art:
    strokes = strokes_of("A", FIELD_HEIGHT, FIELD_CENTRE)
    return _lined_sand().holding(
        _outlined(strokes), half_traced(strokes, (PALE, drawings.FURROW), STROKE_WIDTH, CURSOR)
    )


def tutorial() -> Film:
    down, across = strokes = strokes_of("T", FIELD_HEIGHT, FIELD_CENTRE)
    film = Film(_lined_sand().holding(_outlined(strokes)))
    lessons = (
        (down, 90, "Put your finger on the arrow, and follow the line."),
        (across, 0, "Lift your finger. Trace the next line."),
    )
    for stroke, heading, words in lessons:
        arrow = film.show(CURSOR.rotated(heading).at(*stroke[0]))
        film.say(words, wait=False)
        film.wait(1)
        film.point(*stroke[0])
        film.hide(arrow)
        film.trace([stroke[0], stroke[-1]], 1.6, drawings.FURROW, STROKE_WIDTH)
    film.rest_hand()
    film.play("right")
    film.say("Well done!")
    return film


def _snowfield(width: float, height: float) -> Art:
    return scenery.sky(width, height).holding(
        scenery.mountain(900, 420, "#c5def0").at(1350, 620, BOTTOM),
        scenery.hills(width, 600, height, "#dcebf7"),
    )


def _open_sky(width: float, height: float) -> Art:
    return scenery.sky(width, height).holding(
        scenery.clouds(width, height * 0.3),
        scenery.hills(width, BONUS_GROUND, height, GRASS, 24),
    )


SETTINGS = {
    "fish octopus whale": scenery.underwater,
    "lion tiger zebra monkey": scenery.savanna,
    "cat queen yoyo": scenery.room,
    "umbrella ball": scenery.beach,
    "rabbit nest": scenery.forest,
    "sun jet kite": _open_sky,
    "igloo": _snowfield,
}
#: Only their heads are drawn, so they come as portraits.
PORTRAITS = ("lion", "queen")
#: These keep to the middle of the picture. All others stand on its ground.
AFLOAT = ("fish", "octopus", "whale", "sun", "jet", "kite", *PORTRAITS)


def _setting(word: str) -> Art:
    named = (setting for words, setting in SETTINGS.items() if word in words.split())
    return next(named, scenery.meadow)(*BONUS_SIZE)


def _frame(width: float, height: float) -> Art:
    """Sets the video off from the sea and the sand behind it."""
    opening = rect(width - 2 * FRAME_WIDTH, height - 2 * FRAME_WIDTH, WHITE, 34)
    return rect(width, height, CREAM).without(opening)


def _figure(word: str, x: float) -> Art:
    picture = WORDS[word].picture(FIGURE_SIZE).trimmed()
    if word in PORTRAITS:
        mount = circle(FIGURE_SIZE + 60, CREAM, stroke=AMBER, thickness=FRAME_WIDTH)
        picture = mount.holding(picture.fit(FIGURE_SIZE * 0.76))
    if word in AFLOAT:
        return picture.at(x, BONUS_SIZE[1] / 2 + 20)
    return picture.at(x, BONUS_GROUND, BOTTOM)


def bonus(word: str) -> Film:
    """The thing hops in from the right, where it is looking from, and shines as it is named."""
    width, middle = BONUS_SIZE[0], BONUS_SIZE[0] / 2
    film = Film(_setting(word), width // 2)
    figure = _figure(word, width + 400)
    actor, (start, rest) = film.show(figure), figure.point()
    film.show(_frame(*BONUS_SIZE).at(middle, BONUS_SIZE[1] / 2))
    for half_hop in range(1, 2 * HOPS + 1):
        x = start + (middle - start) * half_hop / (2 * HOPS)
        film.move(actor, x, rest - 150 * (half_hop % 2), LETTER_TIME / (2 * HOPS))
        film.wait(LETTER_TIME / (2 * HOPS))
    for index, (x, y) in enumerate(SPARKLES):
        film.wait((WORD_TIME - LETTER_TIME) / len(SPARKLES))
        film.pulse(film.show(sparkle(130, (SUN, WHITE)[index % 2]).at(x, y)))
    film.pulse(actor)
    film.wait(0.6)
    return film
