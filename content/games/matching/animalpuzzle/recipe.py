"""All that the animal puzzle needs in the pack: for each animal a picture, cut into the pieces
of each level that plays it, with their depth and shadow."""

from content.games.matching.animalpuzzle import levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

FRAME = (2426, 1315)
CORNER = 60
DEPTH_COLOUR = darker(WOOD, 0.5)


def picture(animal: levels.Animal) -> Art:
    width, height = levels.PICTURE
    scene = animal.setting(width, height, 3)
    figure = standing(emoji(animal.illustration, 900), width / 2, height * 0.86)
    return canvas(width, height, scene, figure)


def board(whole: Art) -> Art:
    """The picture faint and grey, so that the child sees where each piece goes."""
    width, height = levels.PICTURE
    guide = canvas(width, height, rect(width, height, CREAM), whole.greyed(0.2).faded(0.35))
    return guide.rounded(CORNER * 0.6)


def frame() -> Art:
    width, height = FRAME
    wood = slab(width, height, darker(WOOD, 0.45), grain(width, height), radius=CORNER, depth=0)
    return wood.without(
        rect(width - 40, height - 40, WHITE, CORNER * 0.6).at(width / 2, height / 2)
    )


def _depth(width: float, height: float) -> Art:
    return canvas(
        width, height, rect(width - 4, height - 4, DEPTH_COLOUR, 24).at(width / 2, height / 2 + 2)
    )


def _shadow(width: float, height: float) -> Art:
    patch = rect(width - 24, height - 24, clear(BLACK, 0.4), 24).blurred(8)
    return canvas(width, height, patch.at(width / 2, height / 2))


def _add_animal(folder: Pack, index: int, animal: levels.Animal) -> None:
    whole = picture(animal)
    width, height = levels.PICTURE
    folder["board.jpg"] = board(whole)
    for cut in levels.cuts_of(index):
        piece_width, piece_height = cut.size()
        if cut.stencil:
            folder["stencil.png"] = rect(width, height, WHITE, 40)
        for row in range(cut.rows):
            for column in range(cut.columns):
                name = levels.piece_name(cut, column, row)
                face = whole.cropped(
                    column * piece_width, row * piece_height, piece_width, piece_height
                )
                folder[f"{name}.png"] = face.rounded(24)
                if not cut.shared_layers:
                    folder[f"{name}depth.png"] = _depth(piece_width, piece_height)
                    folder[f"{name}shadow.png"] = _shadow(piece_width, piece_height)
        if cut.shared_layers:
            folder[f"{levels.shared_layer(cut, 'depth')}.png"] = _depth(piece_width, piece_height)
            folder[f"{levels.shared_layer(cut, 'shadow')}.png"] = _shadow(piece_width, piece_height)


def _still() -> Art:
    whole = picture(levels.ANIMALS[0]).scaled(0.8)
    scene = scenery.boards(WIDTH, HEIGHT, darker(WOOD, 0.1), count=9)
    return scene.holding(board(picture(levels.ANIMALS[0])).scaled(0.8).at(WIDTH / 2, 760),
                         whole.cropped(0, 0, 963, 518).rounded(24).rotated(-8).at(700, 1500))  # fmt: skip


def _icon() -> Art:
    piece = emoji("cat", 150)
    return icon(WOOD, rect(170, 170, CREAM, 24).holding(piece))


def recipe(pack: Pack) -> None:
    game = pack.folder("AnimalPuzzle")
    pack["Games/AnimalPuzzle/AnimalPuzzle_Levels.tsv"] = tsv(levels.rows())
    game["_ap_woodbackground.jpg"] = scenery.boards(3420, HEIGHT, darker(WOOD, 0.1), count=9)
    game["ap_boardframe.png"] = frame()
    for index, animal in enumerate(levels.ANIMALS):
        _add_animal(game.folder(animal.folder.rstrip("/")), index, animal)
    texts = {animal.text: say(animal.text) for animal in levels.ANIMALS}
    game["Sound/Durations.tsv"] = durations(texts, clock=True)
    add_menu_pictures(pack, "AnimalPuzzle", _icon(), _still())
