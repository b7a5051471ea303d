"""All that the falling-words game needs in the pack."""

from content.common.vocabulary import share_word_voices
from content.games.spelling.fallingwords import drawings, levels, tutorial
from content.games.spelling.foliage import corner_leaves
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, add_tutorial, icon

HIT_SOUNDS = 6
THUMBNAIL_TIME = 2


def _icon() -> Art:
    bubble = drawings.word_bubble(SKY, text("sun", 125, WHITE)).scaled(0.4)
    keys = (
        drawings.key(WHITE, text(letter, 140, drawings.LETTER).nudged(0, -16)).scaled(0.3)
        for letter in "sun"
    )
    return icon(INDIGO, bubble.at(125, 80), row(keys, 5).at(125, 176))


def _add_pictures(game: Pack) -> None:
    game["Background/night_sky.png"] = drawings.night_sky()
    game["Background/leaf_left.png"] = corner_leaves(drawings.NIGHT_LEAF)
    game["Background/leaf_right.png"] = corner_leaves(drawings.NIGHT_LEAF).flipped()

    game["KeyboardNode/bottom_woodpanel.png"] = drawings.desk()
    game["KeyNode/keyboard_default.png"] = drawings.key()
    game["KeyNode/keyboard_correct.png"] = drawings.key(lighter(SUN, 0.5), pressed=True)
    game["KeyNode/keyboard_disabled.png"] = drawings.disabled_key()
    game["ActiveTextNode/wood_screen.png"] = drawings.screen()
    game["RocketNode/firefly.png"] = drawings.firefly()
    for number, colour in enumerate(drawings.BUBBLE_COLOURS, 1):
        game[f"TargetTextNode/bubble_{number}.png"] = drawings.word_bubble(colour)


def _add_sounds(sounds: Pack) -> None:
    sounds["key_input.m4a"] = effect("key")
    sounds["text_miss.m4a"] = effect("wrong")
    sounds["target_birth.m4a"] = effect("bubbles")
    sounds["target_death.m4a"] = effect("drip")
    for number in range(HIT_SOUNDS):
        sounds[f"text_hit.{number}.m4a"] = mix(effect("pop"), (0.05, scale_note(number)))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/DoraVira")
    game["doravira.json"] = json_text(levels.level_file())
    _add_pictures(game)
    _add_sounds(pack.folder("Games/DoraVira/Sounds"))
    share_word_voices(pack, *levels.LITTLE_WORDS, *levels.SHORT_FORMS)

    film = tutorial.film()
    add_tutorial(pack, "DoraVira", film)
    add_menu_pictures(pack, "DoraVira", _icon(), film.still(THUMBNAIL_TIME))
