"""All that the labeling game needs in the pack."""

from content.common.vocabulary import WORDS
from content.games.wordbuilding.labeling import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

SLOTS = {"": ((442, 186), 60), "_l": ((557, 186), 79)}


def _still() -> Art:
    sheet_left, sheet_top = 110, 1800 - 1560
    left, top, width, height = levels.PICTURE
    scene = drawings.desk().holding(drawings.sheet().at(sheet_left, sheet_top, TOP_LEFT))
    scene = scene.holding(
        drawings.picture("farm", ["cow", "pig", "hen"]).at(left, 1800 - top, TOP_LEFT),
        drawings.spring().at(10, 1800 - 1460, TOP_LEFT),
    )
    card = canvas(
        592, 214, drawings.card_head().at(44, 107), drawings.card_body().at(88 + 252, 107)
    )
    card = card.tinted(levels_colour := "#fff09e", 0.6).holding(text("pig", 90, INK).at(296, 107))
    return scene.holding(card.at(1956 + 296, 1800 - 1306 - 107))


def _icon() -> Art:
    tag = rect(170, 64, "#fff09e", 20, stroke=INK, thickness=4).holding(text("cat", 44, INK))
    return icon(CORAL, WORDS["cat"].picture(110).at(125, 95), tag.at(125, 178))


def recipe(pack: Pack) -> None:
    table = levels.rows()
    pack["Games/labeling/labeling_levels.tsv"] = tsv(table)
    pack["Labeling/Sound/Durations.tsv"] = durations(
        {speech: say(speech) for speech in sorted(levels.speeches())}, clock=True
    )

    art = pack.folder("labeling")
    for _, theme, words in levels.puzzles():
        art[f"levels/{levels.picture_file(theme, len(words))}"] = drawings.picture(theme, words)
    art["ui_bg.jpg"] = drawings.desk()
    art["image_empty.png"] = drawings.sheet()
    art["ui_note_spring.png"] = drawings.spring()
    art["ui_card_head.png"] = drawings.card_head()
    art["ui_card_body.png"] = drawings.card_body()
    for suffix, (size, head) in SLOTS.items():
        art[f"ui_cardslot_head{suffix}.png"] = drawings.slot_head((head, size[1]))
        art[f"ui_cardslot_body{suffix}.png"] = drawings.slot_body(size, head)
        art[f"ui_cardslot_highlight{suffix}.png"] = drawings.slot_highlight(size)
    art.add_frames(
        "card_body_pick{}.png", map(drawings.tear_frame, range(drawings.TEAR_FRAMES)), first=0
    )

    sounds = pack.folder("Games/Labeling/Sounds")
    sounds["card_pick_ver1.m4a"] = effect("pick")
    sounds["card_correct_ver2.m4a"] = mix(effect("flip"), (0.1, effect("right")))
    sounds["card_appear.m4a"] = effect("whoosh").softer(0.6)
    sounds["page_turn_ver2.m4a"] = effect("page")
    sounds["slot_highlight_ver2.m4a"] = effect("chime").softer(0.7)

    add_menu_pictures(pack, "Labeling", _icon(), _still())
