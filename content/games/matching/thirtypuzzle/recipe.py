"""All that the thirty puzzle needs in the pack."""

from content.games.matching.thirtypuzzle import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _still() -> Art:
    scene = drawings.background().cropped(430, 0, WIDTH, HEIGHT)
    plate = drawings.board(2)
    holes = [drawings.hole().at(x, y) for x, y in drawings.hole_places(2)]
    board = plate.holding(holes).at(WIDTH / 2, 520)
    left = (WIDTH - drawings.HOLE_STEP * 9) / 2
    fixed = [
        drawings.button_art(number, None).at(left + drawings.HOLE_STEP * ((number - 1) % 10),
                                             520 - board.height / 2 + drawings.FIRST_HOLE
                                             + drawings.HOLE_STEP * ((number - 1) // 10))
        for number in range(1, 21) if number not in (4, 13, 18)
    ]  # fmt: skip
    loose = [
        drawings.button_art(number, drawings.TOP_COLOURS[index]).at(700 + 500 * index, 1350)
        for index, number in enumerate((13, 4, 18))
    ]
    return scene.holding(board, fixed, loose)


def _icon() -> Art:
    buttons = [
        drawings.button_art(n, None if n % 2 else drawings.TOP_COLOURS[n]) for n in (1, 2, 3, 4)
    ]
    return icon(WOOD, grid([button.scaled(0.36) for button in buttons], 2, 6))


def recipe(pack: Pack) -> None:
    game = pack.folder("ThirtyPuzzle")
    game["ThirtyPuzzle_Levels.tsv"] = tsv(
        levels.rows(), ("#level", "problem", "board", "answers", "shuffled", "played")
    )
    game["boards_image_background.jpg"] = drawings.background()
    for rows in (1, 2, 3):
        game[f"boards_image_{rows}0board.png"] = drawings.board(rows)
    game["boards_image_hole.png"] = drawings.hole()
    game["boards_button_shadow.png"] = drawings.shadow_layer()
    game["boards_button_middle.png"] = drawings.middle()
    game["boards_button_top_00.png"] = drawings.top(None)
    for number, colour in enumerate(drawings.TOP_COLOURS, 1):
        game[f"boards_button_top_{number:02}.png"] = drawings.top(colour)
    add_menu_pictures(pack, "ThirtyPuzzle", _icon(), _still())
