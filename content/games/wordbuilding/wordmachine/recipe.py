"""All that the word machine needs in the pack."""

from content.common.vocabulary import WORDS
from content.games.wordbuilding.wordmachine import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

PICTURE_SIZE = 480


def _still() -> Art:
    """The machine with c, a and t in its windows, and the two pictures."""
    middle = drawings.GAME_LEFT + 1280
    scene = drawings.background().holding(
        drawings.body(2440).at(middle, 900),
        drawings.reel_panel(2100).at(middle, 1800 - 1200),
        drawings.console(2320).at(middle, 1800 - 410),
    )
    spacing = drawings.WHEEL_SPACING
    for index, letter in enumerate("CAT"):
        x, y = drawings.GAME_LEFT + 1280 + (index - 1) * spacing, 1800 - 1200
        scene = scene.holding(
            drawings.wheel().at(x, y),
            text(letter, 200, INK).at(x, y),
            drawings.reel_frame(("left", "", "right")[index]).at(x, y),
        )
    for x, word in ((530, "cat"), (2030, "dog")):
        card = drawings.card_shape().holding(WORDS[word].picture(PICTURE_SIZE))
        scene = scene.holding(
            drawings.slot_back().at(drawings.GAME_LEFT + x, 1400),
            card.scaled(0.95).at(drawings.GAME_LEFT + x, 1400),
        )
    return scene.holding(drawings.machine_button().at(drawings.GAME_LEFT + 1280, 1400)).cropped(
        drawings.GAME_LEFT, 0, WIDTH, HEIGHT
    )


def _icon() -> Art:
    reels = row((slab(58, 86, CREAM, text(letter, 52, INK)) for letter in "abc"), 6)
    return icon(
        TEAL,
        rect(214, 118, drawings.PANEL, 20).holding(reels).at(125, 110),
        circle(56, CORAL, stroke=WHITE, thickness=6).at(125, 200),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("WordMachine")
    game["WordMachine_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    for word in sorted(levels.pictured_words()):
        game[f"WordCards/{levels.picture_file(WORDS[word])}"] = WORDS[word].picture(PICTURE_SIZE)

    images = game.folder("Images")
    images["wm_bg.png"] = drawings.background()
    images["wm_body.png"] = drawings.body()
    images["wm_reel_panel.png"] = drawings.reel_panel()
    images["wm_console.png"] = drawings.console()
    images["wm_button_1.png"] = drawings.machine_button()
    images["wm_button_2.png"] = drawings.machine_button(pressed=True)
    images["wm_word_frame.png"] = drawings.slot_frame()
    images["wm_word_frame_2.png"] = drawings.slot_back()
    images["wm_wordslot_card.png"] = drawings.card_shape()
    images["wm_4letters_slotwheel_2.png"] = drawings.wheel()
    images["wm_oneslot_frame.png"] = drawings.reel_frame()
    images["wm_oneslot_frame_left.png"] = drawings.reel_frame("left")
    images["wm_oneslot_frame_right.png"] = drawings.reel_frame("right")

    game["c1.m4a"] = mix(effect("knock"), (0.02, effect("thud")))
    game["c3.m4a"] = effect("tick").softer(0.5)
    game["button.m4a"] = effect("machine")
    game["boing1.m4a"] = effect("boing")

    add_menu_pictures(pack, "WordMachine", _icon(), _still())
