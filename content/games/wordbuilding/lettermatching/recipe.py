"""All that the letter matching game needs in the pack, with what number matching shares."""

from content.games.wordbuilding.lettermatching import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

SHARED = "NumberMatching"
NEXT_BUTTON_SIZE = 220


def _add_cards(pictures: Pack) -> None:
    for index, letter in enumerate(levels.ALL_LETTERS):
        pictures[levels.capital_file(letter)] = drawings.letter_card(letter.upper(), index)
        pictures[levels.small_file(letter)] = drawings.letter_card(letter, index + 3)
    for index, letter in enumerate(levels.FIRST_WORDS):
        word = levels.word_for(letter)
        pictures[levels.picture_file(letter)] = drawings.picture_card(
            word.picture(drawings.PICTURE_SIZE), index + 5
        )


def _still() -> Art:
    """The table with a pair joined and two cards waiting."""
    cards = (
        drawings.letter_card("B", 0).rotated(-6).at(900, 640),
        drawings.letter_card("b", 3).rotated(4).at(1010, 700),
        drawings.letter_card("m", 1).rotated(3).at(1700, 1000),
        drawings.picture_card(levels.word_for("m").picture(drawings.PICTURE_SIZE), 6).at(2450, 900),
    )
    return drawings.table().holding(cards).cropped(430, 0, WIDTH, HEIGHT)


def _icon() -> Art:
    small = drawings.letter_card("a", 3).scaled(0.22)
    capital = drawings.letter_card("A", 0).scaled(0.22)
    return icon(GRASS, capital.rotated(-8).at(95, 128), small.rotated(8).at(158, 124))


def recipe(pack: Pack) -> None:
    game = pack.folder("LetterMatching")
    game["letterMatching_levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game.optional("letterMatching_levels_sl.tsv")

    shared = pack.folder(SHARED)
    _add_cards(shared.folder("Images/Letter"))
    shared["Images/matching_bg_bigger.jpg"] = drawings.table()
    shared["Images/matchgame_next_inactivated.png"] = button(NEXT_BUTTON_SIZE, "right")
    shared["Images/matchgame_next_activated.png"] = button(NEXT_BUTTON_SIZE, "right", pressed=True)
    shared["Sound/star.wav"] = effect("star")

    add_menu_pictures(pack, "LetterMatching", _icon(), _still())
