"""All that the number matching game needs in the pack; its table, next button and star are
letter matching's."""

from content.games.matching.numbermatching import drawings, levels
from content.games.wordbuilding.lettermatching.drawings import table
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _add_cards(pictures: Pack) -> None:
    numbers = range(1, 21)
    for number in numbers:
        pictures[levels.numeral_file(number)] = drawings.numeral_card(number)
        pictures[levels.dots_file(number)] = drawings.dots_card(number)
    for number, thing in levels.all_things():
        pictures[levels.things_file(number, thing)] = drawings.things_card(number, thing)


def _still() -> Art:
    """The table with a pair joined and two cards waiting."""
    cards = (
        drawings.numeral_card(3).rotated(-6).at(900, 640),
        drawings.dots_card(3).rotated(4).at(1010, 700),
        drawings.things_card(5, "red-apple").rotated(3).at(1700, 1000),
        drawings.numeral_card(5).at(2450, 900),
    )
    return table().holding(cards).cropped(430, 0, WIDTH, HEIGHT)


def _icon() -> Art:
    numeral = drawings.numeral_card(2).scaled(0.22)
    dots = drawings.dots_card(2).scaled(0.22)
    return icon(SUN, numeral.rotated(-8).at(95, 128), dots.rotated(8).at(158, 124))


def recipe(pack: Pack) -> None:
    game = pack.folder("NumberMatching")
    game["numbermatching_levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game.optional("numbermatching_levels_sl.tsv")
    _add_cards(game.folder("Images/Number"))
    add_menu_pictures(pack, "NumberMatching", _icon(), _still())
