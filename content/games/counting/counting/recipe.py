"""All that the counting game needs in the pack."""

from content.games.counting.counting import drawings, levels, tutorial
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, add_tutorial, icon

#: The name and size of each kind of key.
KEYS = {
    "numberpad": (184, 184),
    "numberpad_wide_1x1": drawings.KEY_SIZE,
    "numberpad_wide_1x2": (622, 184),
}
STATES = {"normal": False, "touch": True}


def _things() -> dict[str, Art]:
    stones = {f"stone_{kind + 1:02}": drawings.stone(kind) for kind in range(len(drawings.STONES))}
    twigs = {f"branch_one_{kind + 1:02}": drawings.branch_of_one(kind) for kind in range(2)}
    return stones | twigs | {"branch_five_01": drawings.branch_of_five()}


def _icon() -> Art:
    places = [(125, 76), (74, 158), (176, 158)]
    return icon(
        SAND,
        (
            drawings.stone(kind).holding(text(str(kind + 1), 110, WHITE)).scaled(0.54).at(*place)
            for kind, place in enumerate(places)
        ),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/Counting")
    game["Counting_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)

    game["counting_image_bg.jpg"] = drawings.river_bank()
    for name, thing in _things().items():
        game[f"{name}.png"] = thing
        game[f"{name}_shadow.png"] = drawings.shadow_of(thing)
    game["counting_image_digit_common_countNumber_BG.png"] = drawings.badge()

    game["counting_image_numberpad_bg.png"] = drawings.pad()
    game["counting_button_answerlabel.png"] = drawings.digit_box()
    for state, pressed in STATES.items():
        for name, size in KEYS.items():
            game[f"counting_button_{name}_{state}.png"] = drawings.key(*size, pressed=pressed)
        confirm = slab(960, 378, AMBER, symbol("tick", 240), pressed=pressed)
        game[f"counting_button_confirm-large_{state}.png"] = confirm
    game["paneltouch.m4a"] = effect("key")

    film = tutorial.film()
    add_tutorial(pack, "Counting", film)
    add_menu_pictures(pack, "Counting", _icon(), film.still(film.seconds))
