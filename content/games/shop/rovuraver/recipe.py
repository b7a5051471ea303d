"""All that the mango shop needs in the pack."""

from content.games.shop.rovuraver import drawings, levels, tutorial
from content.games.shop.sounds import share_common_effects
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, add_tutorial, icon

ORIENTATIONS = {True: "horizontal", False: "vertical"}


def recipe(pack: Pack) -> None:
    game = pack.folder("RovurAver")
    game["Rovuraver_Level.tsv"] = tsv(levels.rows(), levels.HEADER)
    game["mango-shop_image_background.png"] = drawings.shop()
    game["mango-shop_image_background-element_left.png"] = drawings.bunting()
    game["mango-shop_image_background-element_right.png"] = drawings.bunting(flip=True)
    for horizontal, name in ORIENTATIONS.items():
        box = f"mango-shop_image_box_{name}"
        game[f"{box}.png"] = drawings.crate(horizontal)
        game[f"{box}-for10guide.png"] = drawings.ten_guide(horizontal)
        game[f"{box}-cover.png"] = drawings.lid(horizontal)
        game[f"{box}-cover-number.png"] = drawings.lid_number()
        game[f"mango-shop_image_mango_{name}_guide.png"] = drawings.mango_guide(horizontal)
        for kind in range(1, 11):
            game[f"mango-shop_image_mango_{name}_{kind:02}.png"] = drawings.mango(horizontal, kind)
    game["mango-shop_image_box_xbutton.png"] = drawings.close_button()
    game["empty-slot.png"] = drawings.blank(False)
    game["select-slot.png"] = drawings.blank(True)
    game["card_empty.png"] = drawings.card()
    game["mango-shop_image_plate.png"] = drawings.plate()

    # The card sounds and the open hand come with the number train, the fish tank and line matching.
    share_common_effects(pack)
    pack.share("LineMatching/tutorial_image_guideHand_touch.png", drawings.pressing_hand())

    add_tutorial(pack, "RovurAver", tutorial.sum_film())
    pack["TutorialVideo/fEnlow Tutorial - RovurAver2.m4v"] = tutorial.tray_film()
    film = tutorial.sum_film()
    add_menu_pictures(
        pack,
        "RovurAver",
        icon(AMBER, drawings.mango(True, 1).fit(150, 150).at(125, 125)),
        film.still(film.seconds),
    )
