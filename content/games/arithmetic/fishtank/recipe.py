"""All that the fish tank needs in the pack."""

from content.games.arithmetic.fishtank import drawings, levels, tanks
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

SOUNDS = {
    "Matrix_ClickBlock": effect("pick"),
    "Matrix_RightAnswer": effect("snap"),
    "Matrix_WrongMove": effect("wrong").softer(0.7),
    "HB_turn off_1": effect("close", 3),
    "Bubble_up_2": effect("bubbles"),
    "Fish_placed_1": effect("splash"),
    "Start_1": effect("chime"),
}


def _icon() -> Art:
    bowl = circle(170, "#9fdcf2", stroke=WHITE, thickness=8)
    return icon(
        drawings.FISH_COLOURS[2], bowl.holding(drawings.fish(CORAL).scaled(1.1)).at(125, 125)
    )


def _still() -> Art:
    room = drawings.wall().holding(drawings.floor().at(1280, 1440 - 148, TOP))
    tanks = row(
        [
            drawings.tank().holding(drawings.fish(colour).at(200 + 60 * index, 180))
            for index, colour in enumerate(drawings.FISH_COLOURS[:2])
        ],
        206,
    )
    return room.holding(tanks.at(1280, 400), drawings.tank().at(1280, 1000))


def recipe(pack: Pack) -> None:
    game = pack.folder("FishTank")
    game["fishgame_background_wall.png"] = drawings.wall()
    game["fishgame_background_floor.png"] = drawings.floor()
    game["fishgame_greenboard.png"] = drawings.board()
    game["fishgame_shelf.png"] = drawings.shelf()
    game["fishgame_tank.png"] = drawings.tank()
    game["fishgame_count_circle.png"] = drawings.circle_badge()
    for number, colour in enumerate(drawings.FISH_COLOURS, 1):
        game[f"fishgame_fish_{number}.png"] = drawings.fish(colour)
    game["fishgame_greenboard_slot.png"] = drawings.slot()
    game["fishgame_card_small.png"] = drawings.small_card()
    game["fishgame_card_small_with_shadow.png"] = drawings.shadow()
    game["fishgame_card_large.png"] = drawings.large_card()
    game["fishgame_card_large_with_depth.png"] = drawings.depth()
    game["fishgame_minus.png"] = drawings.minus()
    for path, text_ in tanks.FILES.items():
        pack[path] = text_
    problems = game.folder("Problems")
    for name, text_ in levels.files().items():
        problems[name] = text_
    sounds = game.folder("Sounds")
    for name, sound in SOUNDS.items():
        sounds[f"{name}.m4a"] = sound
    sounds.share("HB_turn on.m4a", effect("open"))  # the free-choice menu plays these too
    sounds.share("HB_turn off.m4a", effect("close"))
    add_menu_pictures(pack, "FishTank", _icon(), _still())
