"""All that the multiplication board needs in the pack."""

from content.games.placevalue.multiplicationboard import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

HEADER = ("#language", "level", "problem", "worksheet", "multiplicand", "multiplier", "product")


def _still() -> Art:
    room = drawings.room()
    board = canvas(WIDTH, HEIGHT, room.at(WIDTH / 2, HEIGHT / 2)).holding(
        drawings.window().at(0, 166, TOP_LEFT)
    )
    colours = list(drawings.LAMP_COLOURS)
    for column in range(3):
        for row in range(4):
            lit = drawings.lamp(drawings.LAMP_COLOURS[colours[row % 2]], lit=True)
            board = board.holding(lit.at(294 + 154 * column, 404 + 122 * row, TOP))
    return board


def recipe(pack: Pack) -> None:
    game = pack.folder("MultiplicationBoard")
    pack["Games/MultiplicationBoard/multiplicationboard_level.tsv"] = tsv(levels.rows(), HEADER)
    game["bg.png"] = drawings.room()
    game["window.png"] = drawings.window()
    game["string.png"] = drawings.wire()
    game["star.png"] = drawings.star_picture()
    game["bg_light.png"] = drawings.light_band()
    game["x.png"] = drawings.times_sign()
    game["bulb_guide.png"] = drawings.guide_lamp()
    game["bulb_shadow.png"] = drawings.lamp_shadow()
    game["hook.png"] = drawings.hook()
    game["string_board.png"] = drawings.string_board()
    game["number_shadow.png"] = drawings.number_plate()
    for name, colour in drawings.LAMP_COLOURS.items():
        game[f"{name}.png"] = drawings.lamp(colour, lit=False)
        game[f"{name}_light.png"] = drawings.lamp(colour, lit=True)
    add_menu_pictures(pack, "MultiplicationBoard", icon(NIGHT, drawings.icon_motif()), _still())
