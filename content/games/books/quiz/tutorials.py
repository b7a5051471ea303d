"""The quiz's two tutorials: joining pairs with lines, and listening to a sentence."""

from content.games.books.quiz import drawings
from content.kit import *

LINE_YELLOW, DOT_GREY = "#f2be0a", "#4d4d4d"
LEFT_DOT, RIGHT_DOT = 1000, 1560
ROWS = (720, 1240)
SPEAKER = (290, 300)
CARD, GAP = (340, 160), (1900, 850)


def _page(*layers: Layers) -> Art:
    sheet = drawings.sheet().at(WIDTH / 2, HEIGHT, BOTTOM)
    return drawings.desk().holding(sheet, drawings.title_strip().at(200, 300, LEFT), layers)


def drawing_lines() -> Film:
    animals = ("cat", "dog")
    pictures = (
        drawings.matching_frame().holding(emoji(name, 330)).at(LEFT_DOT - 70, y, RIGHT)
        for name, y in zip(animals, ROWS)
    )
    words = (text(name, 110).at(RIGHT_DOT + 70, y, LEFT) for name, y in zip(animals, ROWS[::-1]))
    dots = (circle(40, DOT_GREY).at(x, y) for x in (LEFT_DOT, RIGHT_DOT) for y in ROWS)
    film = Film(_page(pictures, words, dots))
    film.say("Draw a line from each picture to its word.")
    for name, start, end in zip(animals, ROWS, ROWS[::-1]):
        film.trace([(LEFT_DOT, start), (RIGHT_DOT, end)], ink=LINE_YELLOW, thickness=14)
        film.play("right")
        film.say(name)
    film.rest_hand()
    return film


def listening() -> Film:
    picture = drawings.illustration_mount().holding(
        emoji("sun", 640), drawings.illustration_frame()
    )
    film = Film(
        _page(
            drawings.speaker(pressed=False).at(*SPEAKER),
            picture.scaled(0.7).at(880, GAP[1], RIGHT),
            text("Out comes the", 96).at(GAP[0] - 210, GAP[1], RIGHT),
            rect(*CARD, None, 24, BARK, dash=16).at(*GAP),
            drawings.tray().at(1280, 1376, TOP),
        )
    )
    cards = {
        word: film.show(drawings.loose_card(*CARD).holding(text(word, 96)).at(x, 1600))
        for word, x in (("rain", 950), ("sun", 1550))
    }
    film.say("Touch the speaker, and listen.")
    film.tap(*SPEAKER)
    film.say("Out comes the sun.")
    film.drag(cards["sun"], *GAP)
    film.play("right")
    film.rest_hand()
    return film
