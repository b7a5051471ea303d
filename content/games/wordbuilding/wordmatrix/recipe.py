"""All that the word matrix needs in the pack."""

from content.games.wordbuilding.wordmatrix import drawings, levels
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

HEADS_SAID_TWICE = {"b", "c", "p"}  # their name, then their sound
ROW_TEXT, COLUMN_TEXT, CELL_TEXT = "#ffd119", "#ffeabf", "#f7d48d"  # as the game sets them


def _sounds() -> dict[str, Sound]:
    sounds: dict[str, Sound] = {}
    for head in sorted(levels.heads()):
        if head in HEADS_SAID_TWICE:
            sounds[f"{head}_01.m4a"] = letter_name(head)
            sounds[f"{head}_02.m4a"] = phonic(head)
        else:
            sounds[f"{head}.m4a"] = phonic(head)
    for text in sorted(levels.endings() | levels.words()):
        sounds[f"{text}.m4a"] = say(text)
    sounds["problem_clear.m4a"] = effect("success")
    return sounds


def _still() -> Art:
    """A board of one row, its first cell filled, and the block for the second on its way."""
    scene = drawings.background().holding(
        drawings.window().at(380, 620), drawings.shelf().at(WIDTH - 380, 680)
    )
    board = drawings.board().scaled(1.6, 1.3).at(1280, 650)
    heads = [drawings.head(drawings.ROW_HEAD).holding(text("c", 60, ROW_TEXT)).at(900, 700)]
    for ending, x in (("at", 1180), ("an", 1560)):
        heads.append(
            drawings.head(drawings.COLUMN_HEAD).holding(text(ending, 60, COLUMN_TEXT)).at(x, 460)
        )
    cells = [drawings.cell(drawings.CELL).at(1560, 700)]
    filled = drawings.block_top(drawings.SLOT_COLOUR).holding(text("cat", 60, CELL_TEXT))
    block = drawings.block_top(drawings.BLOCK_COLOURS[0]).holding(text("can", 60, ROW_TEXT))
    return scene.holding(
        board, heads, cells, filled.at(1180, 690), block.rotated(-4).at(1420, 1380)
    )


def _icon() -> Art:
    block = drawings.block_top(drawings.BLOCK_COLOURS[1]).holding(text("cat", 70, ROW_TEXT))
    return icon(INDIGO, block.scaled(0.5).at(125, 125))


def recipe(pack: Pack) -> None:
    game = pack.folder("games/wordmatrix")
    game["wordmatrix_level.tsv"] = tsv(levels.rows(), levels.HEADER)
    sounds = _sounds()
    for file, sound in sounds.items():
        game[f"sound/{file}"] = sound
    game["sound/durations.tsv"] = durations(sounds, clock=True)

    game["bg.png"] = drawings.background()
    game["window.png"] = drawings.window()
    game["shelf.png"] = drawings.shelf()
    game["board.png"] = drawings.board()
    for name, size in (
        ("btn_vertical", drawings.ROW_HEAD),
        ("btn_horizontal", drawings.COLUMN_HEAD),
    ):
        game[f"{name}.png"] = drawings.head(size)
        game[f"{name}_selected.png"] = drawings.head(size, lit=True)
    for name, size in (("slot_area", drawings.CELL), ("slot_area_bottom", drawings.BOTTOM_CELL)):
        game[f"{name}.png"] = drawings.cell(size)
        game[f"{name}_selected.png"] = drawings.cell(size, lit=True)
    for number, colour in enumerate(drawings.BLOCK_COLOURS, 1):
        game[f"block_top_{number:02}.png"] = drawings.block_top(colour)
    game["block_middle.png"] = drawings.block_middle(drawings.BLOCK_COLOURS[4])
    game["block_top_slot.png"] = drawings.block_top(drawings.SLOT_COLOUR)
    game["block_middle_slot.png"] = drawings.block_middle(drawings.SLOT_COLOUR)
    game["block_shadow.png"] = drawings.block_shadow()

    add_menu_pictures(pack, "WordMatrix", _icon(), _still())
