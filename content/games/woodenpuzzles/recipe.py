"""All that the two wooden puzzles need in the pack."""

from content.common.sounds import add_card_hits
from content.games.woodenpuzzles import drawings, levels
from content.games.woodenpuzzles.levels import BOARD, BOARD_FILE, Sheet
from content.kit import *
from content.toolkit.menu_pictures import add_menu_pictures, icon

GAMES = {"AlphabetPuzzle": levels.ALPHABET_LEVELS, "NumberPuzzle": levels.NUMBER_LEVELS}
ICON_MOTIFS = {"AlphabetPuzzle": "ABC", "NumberPuzzle": "123"}


def _pieces(sheets: list[Sheet]) -> dict[tuple[str, str], Sheet]:
    """Each motif of each folder once, with a sheet that names it."""
    pieces = {}
    for sheet in sheets:
        for motif in sheet.motifs:
            pieces.setdefault((sheet.folder, motif), sheet)
    return pieces


def _add_piece(game: Pack, sheet: Sheet, motif: str, index: int) -> None:
    size = sheet.letter_size
    face, depth, shadow, slot = levels.file_names(motif)
    colour = drawings.paint(index)
    folder = game.folder(sheet.folder)
    folder[face] = drawings.face(motif, size, colour)
    folder[depth] = drawings.depth(motif, size, colour)
    folder[shadow] = drawings.shadow(motif, size)
    folder[slot] = drawings.slot(motif, size)
    folder[f"{motif.lower()}_3.png"] = drawings.table_shadow(motif, size)


def _scene(name: str) -> Art:
    sheet = GAMES[name][0][0]
    width, height = BOARD[sheet.layout]
    holes = (
        drawings.slot(motif, sheet.letter_size).at(x, height - y)
        for motif, (x, y) in zip(sheet.motifs, levels.slot_places(len(sheet.motifs), sheet.layout))
    )
    board = drawings.board(width, height).holding(holes)
    return drawings.table().holding(board.at(1280, 900))


def _icon(name: str) -> Art:
    letters = (
        drawings.face(motif, 80, drawings.paint(index))
        for index, motif in enumerate(ICON_MOTIFS[name])
    )
    return icon(WOOD, row(letters, -28).at(125, 125))


def recipe(pack: Pack) -> None:
    for name, game_levels in GAMES.items():
        game = pack.folder(name)
        game[f"{name}_Levels.tsv"] = tsv(levels.rows(game_levels), levels.HEADER)
        game["Background/wp_background.jpg"] = drawings.table()
        sheets = [sheet for level in game_levels for sheet in level]
        for folder in {sheet.folder: sheet for sheet in sheets}.values():
            for layout, (width, height) in BOARD.items():
                if layout == folder.layout:
                    game[f"{folder.folder}/{BOARD_FILE[layout]}"] = drawings.board(width, height)
        for index, ((_, motif), sheet) in enumerate(_pieces(sheets).items()):
            _add_piece(game, sheet, motif, index)
        game["Sounds/card_birth.m4a"] = effect("pop")
        game["Sounds/card_miss.m4a"] = effect("slide").softer(0.6)
        add_card_hits(game)
        add_menu_pictures(pack, name, _icon(name), _scene(name))
