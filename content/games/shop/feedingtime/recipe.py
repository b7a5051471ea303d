"""All that feeding time needs in the pack, besides its animals."""

from content.games.shop.feedingtime import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

SLOTS = {
    "slot_normal": lambda: drawings.slot(drawings.SLOT_COLOUR),
    "slot_correct": lambda: drawings.slot(drawings.RIGHT_COLOUR),
    "slot_disabled": drawings.empty_slot,
    "slot_normal_shade": drawings.slot_shade,
    "slot_selected_shade": lambda: drawings.slot_shade(1.3),
}


def _scene() -> Art:
    left = row((drawings.fruit(0, index % 2) for index in range(3)), 4)
    right = text("5", 260, drawings.GLYPH_INK, outline=CREAM)
    signs = (
        drawings.slot(drawings.SLOT_COLOUR).holding(drawings.sign(kind, INK)).at(1280 + x, 1430)
        for kind, x in ((0, -773), (1, 0))
    )
    return drawings.backdrop().holding(
        drawings.grass().at(0, 1800, BOTTOM_LEFT),
        drawings.side_plank().at(381, 907),
        drawings.side_plank().at(2166, 907),
        left.at(353, 740),
        right.at(2207, 720),
        emoji("crocodile", 560).at(1280, 830),
        signs,
        drawings.slot(drawings.SLOT_COLOUR).holding(drawings.sign(0, INK).flipped()).at(2053, 1430),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("FeedingTime")
    game["FeedingTime.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["whichisbigger_rsc_bg.png"] = drawings.backdrop()
    game["whichisbigger_rsc_wood_left.png"] = drawings.side_plank()
    game["whichisbigger_rsc_wood_right.png"] = drawings.side_plank().flipped()
    game["whichisbigger_rsc_grass.png"] = drawings.grass()
    game["whichisbigger_rsc_balloon.png"] = drawings.balloon()
    game["whichisbigger_rsc_fx_dust.png"] = drawings.dust()
    game["whichisbigger_rsc_fx_speed.png"] = drawings.speed_line()
    for kind in range(len(drawings.FRUITS)):
        for pose in (0, 1):
            game[f"Objects/fruit_{kind}_{pose}.png"] = drawings.fruit(kind, pose)
    game["Objects/obj_number.png"] = drawings.glyph_strip()

    ui = game.folder("UI")
    for name, draw in SLOTS.items():
        ui[f"whichisbigger_rsc_{name}.png"] = draw()
    for kind in (0, 1):
        ui[f"whichisbigger_rsc_inequality_{kind}.png"] = drawings.sign(kind, INK)
        ui[f"whichisbigger_rsc_inequality_{kind}_answer.png"] = drawings.sign(kind, CREAM, 300)
        ui[f"whichisbigger_rsc_inequality_{kind}_disabled.png"] = drawings.sign(
            kind, clear(CREAM, 0.35)
        )

    sfx = game.folder("sfx")
    sfx["SFX_feedingTime_comeup.m4a"] = effect("boing")
    sfx["feedingtime_ani.m4a"] = effect("munch")
    sfx["feedingtime_ani_equal.m4a"] = effect("whoosh")
    sfx["SFX_feedingTime_correct.m4a"] = effect("right")
    sfx["SFX_feedingTime_incorrect.m4a"] = effect("wrong").softer(0.7)

    add_menu_pictures(
        pack,
        "FeedingTime",
        icon(GRASS, emoji("crocodile", 150).at(125, 140), text(">", 90, INK).at(125, 50)),
        _scene(),
    )
