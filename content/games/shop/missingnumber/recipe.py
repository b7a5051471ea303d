"""All that missing number needs in the pack."""

from content.games.shop.missingnumber import drawings, levels
from content.games.shop.sounds import (
    share_common_effects,
    share_counting_beats,
    share_matrix_effects,
)
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _scene() -> Art:
    eggs = row(
        (
            canvas(
                drawings.NEST_WIDTH,
                480,
                drawings.egg(design).at(240, 200),
                drawings.nest_front().at(240, 390),
            )
            for design in range(4)
        ),
        0,
    )
    return drawings.henhouse().holding(eggs.at(1280, 720), drawings.lamp().at(1280 + 240, 150))


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/MissingNumber")
    game["MissingNumber_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["back_image.png"] = drawings.henhouse()
    game["lamp_light_01.png"] = drawings.lamp_light()
    game["lamp_light_02.png"] = drawings.lamp_glow()
    game["lamp_light_03.png"] = drawings.mote()
    game["egg-lamp.png"] = drawings.lamp()
    game["nest_shadow.png"] = drawings.nest_shadow()
    game["nest_back.png"] = drawings.nest_back()
    game["nest.png"] = drawings.nest_front()
    for design in range(5):
        game[f"egg_{design + 1:02}.png"] = drawings.egg(design)
        game[f"egg_{design + 1:02}_top.png"] = drawings.egg_top(design)
        game[f"egg_{design + 1:02}_bottom.png"] = drawings.egg_bottom(design)
    game["egg_number_image.png"] = drawings.digit_strip()
    game["animal_bird.png"] = drawings.bird()
    game["cloud.png"] = drawings.cloud()
    game["card_forSingleDigit.png"] = drawings.card(drawings.SINGLE_CARD)
    game["card_forThreeDigit.png"] = drawings.card(drawings.TRIPLE_CARD)
    for suffix, selected in (("empty", False), ("selected", True)):
        game[f"card-slot_{suffix}.png"] = drawings.slot(drawings.SLOT, selected)
        game[f"card-slot_{suffix}_forThreeDigit.png"] = drawings.slot(
            drawings.TRIPLE_SLOT, selected
        )
    game["card-slot-question-mark_normal.png"] = drawings.question_mark(False)
    game["card-slot-question-mark_selected.png"] = drawings.question_mark(True)

    share_common_effects(pack)
    share_counting_beats(pack)
    share_matrix_effects(pack, "Main/Common/Sounds/Effect")
    add_menu_pictures(
        pack,
        "MissingNumber",
        icon(SKY, drawings.egg(0).fit(120, 150).at(125, 140), text("?", 80, INK).at(125, 140)),
        _scene(),
    )
