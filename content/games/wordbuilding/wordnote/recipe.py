"""All that the word note needs in the pack."""

from content.common.vocabulary import WORDS
from content.games.wordbuilding.wordnote import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon


def _still() -> Art:
    """The note with c and a in place and the t on its way."""
    scene = drawings.desk()
    cells_top = 1800 - drawings.NOTE_BOTTOM
    scene = scene.holding(drawings.note().at(1280, drawings.NOTE_SIZE[1] / 2))
    scene = scene.holding(drawings.plate().at(1280, 1800 - drawings.PLATE_SIZE[1] / 2))
    scene = scene.holding(text("cat", 200, INK).at(1280, 288))
    scene = scene.holding(
        drawings.photo_frame(WORDS["cat"].picture(drawings.PHOTO_PICTURE)).rotated(-10).at(530, 240)
    )
    for column, letter in ((6, "c"), (7, "a")):
        x = 80 + 160 * column
        piece = drawings.paper(1, drawings.SINGLE[column]).holding(text(letter, 130, INK))
        scene = scene.holding(piece.at(x, cells_top + 180 + 90))
    moving = drawings.paper(1, drawings.SINGLE[3]).holding(text("t", 130, INK))
    return scene.holding(moving.rotated(6).at(1500, 1180))


def _icon() -> Art:
    papers = row(
        (drawings.paper(1, colour).holding(text(letter, 130, INK)).scaled(0.42)
         for letter, colour in zip("cat", (drawings.SINGLE[2], drawings.SINGLE[3], drawings.SINGLE[4]))),
        -4,
    )  # fmt: skip
    return icon(SUN, rect(200, 120, CREAM, 16).at(125, 125), papers.at(125, 125))


def recipe(pack: Pack) -> None:
    game = pack.folder("WordNote")
    game["WordNote_Levels.tsv"] = tsv(levels.rows(), levels.HEADER)
    images = game.folder("Images")
    for word in sorted(levels.pictured()):
        images[f"{word}.png"] = WORDS[word].picture(drawings.PHOTO_PICTURE)

    names = {1: "paper_{:02}", 2: "paper-dubble-slots_{:02}", 3: "paper_triple_{:02}",
             4: "paper_quad_{:02}"}  # fmt: skip
    for letters, colours in drawings.PAPERS.items():
        for number, colour in enumerate(colours, 1):
            images[f"WordNote_image_{names[letters].format(number)}.png"] = drawings.paper(
                letters, colour
            )
    for letters, name in enumerate(("single", "double", "triple", "quad"), 1):
        images[f"WordNote_image_slot-selected-effect_{name}.png"] = drawings.highlight(letters)
    images["WordNote_image_effect_BG.png"] = drawings.desk()
    images["WordNote_image_paper_BG.png"] = drawings.note()
    images["WordNote_image_wooden-plate.png"] = drawings.plate()
    images["WordNote_image_photo_frame.png"] = drawings.photo_frame()
    images["sound_normal.png"] = drawings.speaker(False)
    images["sound_active.png"] = drawings.speaker(True)

    add_menu_pictures(pack, "WordNote", _icon(), _still())
