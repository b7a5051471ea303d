"""All that balloon tapping needs in the pack."""

from content.games.shop.sounds import share_common_effects
from content.games.shop.tapping import drawings
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

BALLOON_TINTS = (CORAL, AMBER, GRASS, INDIGO)


def _scene() -> Art:
    balloons = (
        drawings.balloon_base(size).tinted(colour).over(drawings.balloon_shading(size)).at(x, 800)
        for size, colour, x in ((6, CORAL, 700), (8, AMBER, 1280), (5, GRASS, 1860))
    )
    return drawings.sky().holding(balloons)


def recipe(pack: Pack) -> None:
    game = pack.folder("Tapping")
    for index in range(1, len(drawings.TOUCH_SIZES) + 1):
        game[f"tg_balloon{index}_base.png"] = drawings.balloon_base(index)
        game[f"tg_balloon{index}_shading.png"] = drawings.balloon_shading(index)
    game["tg_balloon_string_knot.png"] = drawings.knot()
    for kind in range(1, 5):
        game[f"bubble_soap_{kind}.png"] = drawings.bubble(kind)
    game["tg_background1.jpg"] = drawings.sky()
    game["tappinggame_grassbackground1.jpg"] = drawings.grass()
    game["tappinggame_moon.png"] = drawings.moon()
    for count in range(10, 101, 10):
        game[f"tapping_image_number_{count}.png"] = drawings.number(count)
    game["SFX_Balloon-blow-up.m4a"] = effect("whoosh", 7).softer(0.6)
    game["SFX_Balloon_up.m4a"] = effect("whistle")
    game.add_frames("Cards_{}.m4a", (effect("pop", step) for step in range(6)))
    share_common_effects(pack)

    face = drawings.balloon_base(4).tinted(CORAL).over(drawings.balloon_shading(4)).fit(140, 200)
    add_menu_pictures(pack, "Tapping", icon(SKY, face.at(125, 130)), _scene())
