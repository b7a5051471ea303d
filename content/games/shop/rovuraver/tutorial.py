"""The mango shop's two tutorials: the cards answer a sum, and a difference is taken onto the
tray from an opened box of ten."""

from content.games.shop.rovuraver import drawings
from content.kit import *

CARDS_Y = 1600
BLANKS_Y = 1300
SENTENCE_Y = 1300


def _card(digit: int) -> Art:
    return drawings.card().holding(text(str(digit), 150, "#513518")).scaled(0.8)


def _card_x(digit: int) -> float:
    return 1280 + (digit - 4.5) * 200


def _screen(
    sentence: str, blanks: int, boxes: list[tuple[Art, float, float]]
) -> tuple[Art, list[float]]:
    words = text(sentence, 220, AMBER)
    start = 1280 - (words.width + blanks * 200) / 2
    blank_x = [start + words.width + 60 + 100 + 200 * index for index in range(blanks)]
    cards = (_card(digit).at(_card_x(digit), CARDS_Y) for digit in range(10))
    slots = (drawings.blank(False).at(x, BLANKS_Y) for x in blank_x)
    crates = (art.at(x, y) for art, x, y in boxes)
    art = drawings.shop().holding(
        crates, words.at(start + words.width / 2, SENTENCE_Y), slots, cards
    )
    return art, blank_x


def _filled(horizontal: bool, count: int) -> Art:
    crate = drawings.crate(horizontal)
    w, h = drawings.SLOT[horizontal]
    mangoes = (
        drawings.mango(horizontal, index % 10 + 1).at(
            18 + w / 2 + (index % 5) * (w - 3), 29 + h / 2 + (index // 5) * h
        )
        for index in range(count)
    )
    return crate.holding(mangoes)


def sum_film() -> Film:
    screen, blanks = _screen(
        "8 + 5 =", 2, [(_filled(True, 8), 730, 600), (_filled(True, 5), 1830, 600)]
    )
    film = Film(screen)
    film.say("Count the mangoes. Drag the cards to answer.")
    for digit, x in zip((1, 3), blanks):
        card = film.show(_card(digit).at(_card_x(digit), CARDS_Y), pop=False)
        film.drag(card, x, BLANKS_Y)
        film.play("snap")
    film.rest_hand()
    film.say("Eight and five make thirteen!")
    film.play("star")
    film.wait(1)
    return film


def tray_film() -> Film:
    ten = drawings.crate(True).holding(drawings.lid(True), drawings.lid_number())
    tray = drawings.plate().scaled(0.8)
    screen, blanks = _screen(
        "15 − 7 =",
        1,
        [
            (ten, 730, 350),
            (_filled(True, 5), 730, 850),
            (tray, 1830, 600),
            (drawings.crate(True), 1830, 600),
        ],
    )
    film = Film(screen)
    film.say("Tap the box of ten to open it.")
    film.tap(730, 350, "open")
    film.show(_filled(True, 10).at(730, 350))
    film.say("Take seven mangoes to the tray.")
    mango = film.show(drawings.mango(True, 3).at(730 - 300, 300), pop=False)
    film.drag(mango, 1830 - 300, 560)
    film.say("Count what is left.")
    card = film.show(_card(8).at(_card_x(8), CARDS_Y), pop=False)
    film.drag(card, blanks[0], BLANKS_Y)
    film.play("snap")
    film.rest_hand()
    film.say("Fifteen take away seven is eight!")
    film.play("star")
    film.wait(1)
    return film
