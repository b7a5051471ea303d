"""All that the equation maker needs in the pack."""

from content.common.sounds import card_hit
from content.games.arithmetic.equationmaker import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    cards = [
        drawings.card_face(AMBER).holding(text(sign, 200, darker(CORAL, 0.3))).scaled(0.22)
        for sign in ("2", "+", "3")
    ]
    return icon(drawings.SKY_BOTTOM, row(cards, 6).at(125, 125))


def _still() -> Art:
    cards = [
        drawings.card_face(AMBER).holding(text(sign, 200, darker(CORAL, 0.3)))
        for sign in ("2", "+", "3", "=", "5")
    ]
    apples = row([drawings.counting("apple").scaled(1.5)] * 2, 12)
    pears = row([drawings.counting("pear").scaled(1.5)] * 3, 12)
    return drawings.sky().holding(
        row([apples, pears], 140).at(1280, 400),
        row(cards, 90).at(1280, 900),
        drawings.panel().at(1280, 1800, BOTTOM),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/EquationMaker")
    game["EquationMaker_Levels.tsv"] = levels.text()
    game["equationmaker_bg_sky.jpg"] = drawings.sky()
    game["bg_wood_5level.jpg"] = drawings.panel()
    for suffix, colour in drawings.CARD_COLOURS.items():
        game[f"block_01{suffix}.png"] = drawings.card_face(colour)
        game[f"block_02{suffix}.png"] = drawings.card_edge(colour)
        game[f"block_03_shadow{suffix}.png"] = drawings.card_shadow()
        game[f"block_drop_bg{suffix}.png"] = drawings.slot_outline()
    for name in (*drawings.OBJECTS, "pumpkin", "cracker"):
        game[f"counting_{name}.png"] = drawings.counting(name)
    for name in drawings.CUPS:
        game[f"counting_{name}.png"] = drawings.cup(name)
    for number, turn in enumerate(drawings.ICE_CREAM_TURNS, 1):
        game[f"counting_icecream_{number}.png"] = drawings.ice_cream(turn)
    game["counting_cup_minus.png"] = drawings.crossed_out(
        emoji("teacup-without-handle", drawings.PICTURE)
    )
    game["counting_icecream_minus.png"] = drawings.crossed_out(drawings.ice_cream(0))
    for number, colour in enumerate(drawings.FISH_KINDS, 1):
        game[f"eq_fish_{number}.png"] = drawings.fish(colour)
        game[f"eq_fish_{number}_bowl.png"] = drawings.bowl(colour)
    for number, colour in enumerate(drawings.BALLOON_COLOURS, 1):
        game[f"balloon_{number}.png"] = drawings.balloon(colour)

    # The card game of a later family plays these too.
    pack.share("VaduVazEzado/Sounds/card_hit.2.m4a", card_hit(2))
    pack.share("VaduVazEzado/Sounds/card_miss.m4a", effect("wrong").softer(0.7))
    add_menu_pictures(pack, "EquationMaker", _icon(), _still())
