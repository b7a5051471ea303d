"""All that the animal puzzle needs in the pack: for each animal a picture, cut into the pieces
of each level that plays it, with their depth and shadow."""

from content.games.matching.animalpuzzle import levels
from content.games.matching.animalpuzzle.jigsaw import Jigsaw
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

FRAME = (2426, 1315)
CORNER = 60
PICTURE_CORNER = CORNER * 0.6
DEPTH_COLOUR = darker(WOOD, 0.5)
DEPTH_DROP = 6  # the wood shows below a piece's picture
GUIDE_LINE = clear(INK, 0.3)
SEAM_COVER = 3  # the width of the band around a piece's outline that its picture also shows
WORD_PLATE = (240, 200)  # stretched to the solved puzzle's word


def picture(animal: levels.Animal) -> Art:
    width, height = levels.PICTURE
    scene = animal.setting(width, height, 3)
    figure = standing(emoji(animal.illustration, 900), width / 2, height * 0.86)
    return canvas(width, height, scene, figure)


def board(whole: Art, jigsaw: Jigsaw) -> Art:
    """The picture faint and grey, with the outlines of its pieces, so that the child sees where
    each one goes."""
    width, height = levels.PICTURE
    guide = canvas(width, height, rect(width, height, CREAM), whole.greyed(0.2).faded(0.35))
    cuts = [
        path(jigsaw.path_data(column, row, _corner(jigsaw, column, row)), None, GUIDE_LINE, 5)
        for row in range(jigsaw.rows)
        for column in range(jigsaw.columns)
    ]
    return guide.holding(cuts).rounded(PICTURE_CORNER)


def frame() -> Art:
    width, height = FRAME
    wood = slab(width, height, darker(WOOD, 0.45), grain(width, height), radius=CORNER, depth=0)
    return wood.without(
        rect(width - 40, height - 40, WHITE, PICTURE_CORNER).at(width / 2, height / 2)
    )


def _corner(jigsaw: Jigsaw, column: int, row: int) -> tuple[float, float]:
    """Where the top left corner of a piece's cell lies in the picture."""
    return column * jigsaw.piece_width, row * jigsaw.piece_height


def _outline(jigsaw: Jigsaw, column: int, row: int, fill: str) -> Art:
    return canvas(*jigsaw.picture_size(column, row), path(jigsaw.path_data(column, row), fill))


def piece(whole: Art, jigsaw: Jigsaw, column: int, row: int) -> Art:
    """The part of the picture that the piece shows, cut a little outside its outline, so that
    pieces in place meet without a seam. It has no edge of its own: in its place it is part of the
    whole picture, and loose, its depth and shadow outline it."""
    x, y = _corner(jigsaw, column, row)
    left, top, _, _ = jigsaw.reach(column, row)
    part = whole.cropped(x - left, y - top, *jigsaw.picture_size(column, row))
    shape = path(jigsaw.path_data(column, row), WHITE, WHITE, SEAM_COVER)
    # The picture's corners are round, as the frame's opening is, also on the pieces that hold them.
    width, height = levels.PICTURE
    picture_area = rect(width, height, WHITE, PICTURE_CORNER).at(left - x, top - y, TOP_LEFT)
    return part.inside(shape).inside(picture_area)


def depth(jigsaw: Jigsaw, column: int, row: int) -> Art:
    return _outline(jigsaw, column, row, DEPTH_COLOUR).nudged(0, DEPTH_DROP)


def shadow(jigsaw: Jigsaw, column: int, row: int) -> Art:
    return _outline(jigsaw, column, row, clear(BLACK, 0.4)).blurred(8)


def _add_animal(folder: Pack, index: int, animal: levels.Animal) -> None:
    whole = picture(animal)
    width, height = levels.PICTURE
    for cut in levels.cuts_of(index):
        jigsaw = cut.jigsaw(animal)
        folder[cut.board] = board(whole, jigsaw)
        if cut.stencil:
            folder["stencil.png"] = rect(width, height, WHITE, 40)
        for row in range(cut.rows):
            for column in range(cut.columns):
                folder[f"{levels.piece_name(cut, column, row)}.png"] = piece(
                    whole, jigsaw, column, row
                )
                depth_name = levels.layer_name(cut, column, row, "depth")
                shadow_name = levels.layer_name(cut, column, row, "shadow")
                folder[f"{depth_name}.png"] = depth(jigsaw, column, row)
                folder[f"{shadow_name}.png"] = shadow(jigsaw, column, row)


def _still() -> Art:
    animal = levels.ANIMALS[0]
    whole, jigsaw = picture(animal), levels.Cut(3, 2).jigsaw(animal)
    scene = scenery.boards(WIDTH, HEIGHT, darker(WOOD, 0.1), count=9)
    loose = piece(whole, jigsaw, 1, 0).over(shadow(jigsaw, 1, 0).nudged(8, 8))
    return scene.holding(board(whole, jigsaw).scaled(0.8).at(WIDTH / 2, 760),
                         loose.scaled(0.8).rotated(-8).at(700, 1450))  # fmt: skip


def _icon() -> Art:
    piece = emoji("cat", 150)
    return icon(WOOD, rect(170, 170, CREAM, 24).holding(piece))


def recipe(pack: Pack) -> None:
    game = pack.folder("AnimalPuzzle")
    pack["Games/AnimalPuzzle/AnimalPuzzle_Levels.tsv"] = tsv(levels.rows())
    game["_ap_woodbackground.jpg"] = scenery.boards(3420, HEIGHT, darker(WOOD, 0.1), count=9)
    game["ap_boardframe.png"] = frame()
    game["ap_wordplate.png"] = slab(*WORD_PLATE, CREAM, radius=60, depth=12)
    for index, animal in enumerate(levels.ANIMALS):
        _add_animal(game.folder(animal.folder.rstrip("/")), index, animal)
    texts = {animal.text: say(animal.text) for animal in levels.ANIMALS}
    game["Sound/Durations.tsv"] = durations(texts, clock=True)
    add_menu_pictures(pack, "AnimalPuzzle", _icon(), _still())
