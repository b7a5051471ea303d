"""All that the hundred puzzle needs in the pack."""

from content.core.lessons import MATH, game
from content.games.matching.hundredpuzzle import drawings
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

LEVEL_COUNT = 13  # each cuts the chart otherwise; the game holds the cuts
LESSONS = [game("HundredPuzzle", MATH, span=(5, 9), levels=range(1, LEVEL_COUNT + 1))]
#: Some of the pieces' colours.
COLOURS = (rgb(0, 135, 60), rgb(240, 123, 36), rgb(219, 42, 42), rgb(85, 163, 247))


def _still() -> Art:
    scene = drawings.background().cropped(430, 0, WIDTH, HEIGHT)
    board = drawings.board().scaled(0.9).at(760, 900)
    pieces = [
        drawings.tile(COLOURS[index % 4], str(number)).at(1700 + 150 * (index % 3), 500 + 170 * (index // 3))
        for index, number in enumerate((23, 24, 34, 57, 67, 68))
    ]  # fmt: skip
    return scene.holding(board, pieces)


def _icon() -> Art:
    tiles = [
        drawings.tile(colour, str(number)).scaled(0.55)
        for colour, number in zip(COLOURS, (1, 2, 11, 12))
    ]
    return icon(WOOD, grid(tiles, 2, 4))


def recipe(pack: Pack) -> None:
    game_folder = pack.folder("HundredPuzzle")
    game_folder["hundredpuzzle_bg.jpg"] = drawings.background()
    game_folder["hundredpuzzle_board.png"] = drawings.board()
    # One sheet for the tiles' layers and the numbers, so that a hundred pieces batch.
    frames = {
        "HundredPuzzle/hundredpuzzle_block_middle_1_surface.png": drawings.surface(),
        "HundredPuzzle/hundredpuzzle_block_middle_2_texture.png": drawings.texture(),
        "HundredPuzzle/hundredpuzzle_block_middle_3_depth.png": drawings.depth(),
        "HundredPuzzle/hundredpuzzle_block_middle_4_shadow.png": drawings.tile_shadow(),
    }
    for number in range(1, 101):
        frames[f"HundredPuzzle/hundredpuzzle_number_{number}.png"] = drawings.number(number)
    add_sprite_sheet(pack, "HundredPuzzle/hundredpuzzle_tiles.plist", frames)
    add_menu_pictures(pack, "HundredPuzzle", _icon(), _still())
