"""All that letter tracing needs in the pack."""

from string import ascii_letters

from content.games.tracing.lettertrace import drawings, films, handshapes, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, add_tutorial, icon
from content.tracing.field import cursor
from content.tracing.lettering import half_traced, strokes_of

SIGNED_LEVELS = 2


def _icon() -> Art:
    strokes = strokes_of("S", 230, (125, 145))
    return icon(drawings.WET_SAND, half_traced(strokes, (WHITE, drawings.FURROW), 22, cursor(56)))


def recipe(pack: Pack) -> None:
    game = pack.folder("LetterTrace")
    game["LetterTrace_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)

    game["lettertracing_image_bg.png"] = drawings.beach(drawings.BACKGROUND_WIDTH)
    game["lettertracing_topbottom_line.png"] = drawings.outer_line()
    game["lettertracing_middle_line.png"] = drawings.middle_line()
    next_button = {
        "layer-01": drawings.button_bottom(),
        "layer-02": drawings.button_top(),
        "layer-transparent": canvas(drawings.BUTTON_SIZE, drawings.BUTTON_SIZE),
        "effect": drawings.button_effect(),
    }
    for name, layer in next_button.items():
        game[f"lettertracing_button_next_{name}.png"] = layer
    for character in ascii_letters + "?":
        game[f"Teasers/c_{ord(character):x}.png"] = drawings.teaser(character)

    game["TempSounds/Is_For.m4a"] = say("is for")
    for word in levels.BONUS_WORDS.values():
        game[f"BonusVideos/{levels.video_name(word)}"] = films.bonus(word)
    for letter in "".join(levels.LEVELS[:SIGNED_LEVELS]).lower():
        pack[f"Videos/asl_{letter}_hand.mp4"] = handshapes.clip(letter)

    add_tutorial(pack, "LetterTrace", films.tutorial())
    add_menu_pictures(pack, "LetterTrace", _icon(), films.work_under_way())
