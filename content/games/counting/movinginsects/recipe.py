"""All that the moving-insects game needs in the pack, but for the insects themselves."""

from content.common.sounds import add_card_hits
from content.games.counting.countfield.kinds import KINDS, PRIME
from content.games.counting.movinginsects import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _icon() -> Art:
    ladybug = KINDS["Ladybug"]
    return icon(
        TEAL,
        ladybug.picture().fit(130).rotated(-15).at(74, 100),
        ladybug.picture(PRIME).fit(130).rotated(15).at(176, 100),
        text("+", 130, WHITE).framed(62).at(125, 192),
    )


def recipe(pack: Pack) -> None:
    game = pack.folder("Games/MovingInsects")
    game["MovingInsects_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)

    game["Background/moving_image_bg.png"] = drawings.background()
    game["Card/moving_image_card-front.png"] = drawings.card_front()
    game["Card/moving_image_card-back.png"] = drawings.card_back()
    game["GameBoard/moving_image_board.png"] = drawings.board()
    game["GameBoard/question_mark.png"] = drawings.question_mark()
    for kind in KINDS.values():
        game[f"Shadows/{kind.stem}_normal_0001.png"] = drawings.left_behind(kind)

    game["Sounds/card_birth.m4a"] = effect("pop")
    game["Sounds/card_death.m4a"] = effect("fall")
    game["Sounds/card_miss.m4a"] = effect("wrong")
    add_card_hits(game)

    add_menu_pictures(pack, "MovingInsects", _icon(), drawings.scene())
