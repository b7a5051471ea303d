"""All that the word window needs in the pack."""

from content.games.wordquiz.wordwindow import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

QUESTION_FRAMES = {
    1: {},
    0: {"grow": 1.03},
    2: {"squash": 0.75},
    3: {"squash": 0.5},
    4: {"squash": 0.25},
    5: {"tilt": -2},
    6: {"tilt": 2},
    7: {"tilt": -1},
}
BACK_FRAMES = {
    1: {},
    0: {"grow": 1.03},
    2: {"squash": 0.9},
    3: {"squash": 0.7},
    4: {"squash": 0.45},
    5: {"squash": 0.2},
}
SOUNDS = {
    "board_flip": effect("flip"),
    "board_fliphint": effect("boing").softer(0.7),
    "put_object_single": effect("drop"),
    "put_object_frame": effect("thud"),
    "take_object_single": effect("pick"),
    "take_object_frame": effect("whoosh"),
    "turn_cat": effect("chirp", 4),
    "turn_tiger": effect("boing", -7),
    "turn_bear": effect("thud", -5),
}


def _still() -> Art:
    return drawings.background().holding(
        drawings.board_frame(True).at(1280, 730),
        (
            drawings.answer_card("normal").holding(text(str(n), 188, INK)).at(407 + 582 * i, 1515)
            for i, n in enumerate((5, 6, 7, 8))
        ),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("wordwindow")
    for language in levels.LANGUAGES:
        header = ("#language", "level", "worksheet", "problem", "type", "speech", "text")
        pack[f"games/wordwindow/wordwindow_level_{language}.tsv"] = tsv(levels.rows(language))
    game["sound/durations.tsv"] = durations(
        {
            speech: say(speech, language)
            for language in levels.LANGUAGES
            for speech in levels.speeches(language)
        },
        clock=True,
    )
    game["wordwindow_background.png"] = drawings.background()
    for frame, look in QUESTION_FRAMES.items():
        game[f"wordwindow_frame_question_{frame}.png"] = drawings.board_frame(True, **look)
    for frame, look in BACK_FRAMES.items():
        game[f"wordwindow_frame_squence_{frame}.png"] = drawings.board_frame(False, **look)
    game["wordwindow-btn-speaker-normal.png"] = drawings.speaker(False)
    game["wordwindow-btn-speaker-active.png"] = drawings.speaker(True)
    for state in ("normal", "disabled", "wrong"):
        game[f"wordwindow-btn-answer-{state}.png"] = drawings.answer_card(state)
    for index in range(6):
        game[f"wordwindow-catpaw-{index + 1:02}.png"] = drawings.paw(index)
    for name in drawings.THINGS:
        game[f"wordwindow-stone-{name}.png"] = drawings.thing_stone(name)
    for name, colour in drawings.STONE_COLOURS.items():
        game[f"wordwindow-stone-{name}.png"] = drawings.plain_stone(colour)
    game["wordwindow-stone-empty.png"] = drawings.empty_stone()
    game["wordwindow-stone-black.png"] = drawings.black_stone()
    game["wordwindow-stone-case.png"] = drawings.stone_case()
    game["wordwindow-equation-xbox.png"] = drawings.equation_box()
    game["wordwindow-comparison-line-copy.png"] = drawings.comparison_line()
    for kind in ("number", "symbol", "x"):
        game[f"wordwindow-equationcard-{kind}.png"] = drawings.equation_card(kind)
    for name in ("plus", "substraction", "multiplication", "division", "equal", "question"):
        game[f"wordwindow-sign-{name}.png"] = drawings.sign(name)
    sounds = pack.folder("games/wordwindow/sounds")
    for name, sound in SOUNDS.items():
        sounds[f"{name}.m4a"] = sound
    sounds["put_object_row.m4a"] = _row_loop()
    add_menu_pictures(pack, "WordWindow", icon(WOOD, drawings.icon_motif()), _still())


def _row_loop() -> Sound:
    """Stones set down one after another, as long as a paw slides; it loops without a seam."""
    return chain(*(effect("tick", 3 * (step % 2)) for step in range(4)))
