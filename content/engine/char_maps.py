"""Character maps of the pack: digits drawn as pictures, in cells that the games name."""

from content.kit import *
from content.kit.char_maps import char_map

#: The multiplication board's numbers, in the yellow of its written sums. Their ink rim is what
#: stands out from the board's cream, so it is broader than a text's.
BOARD_DIGITS = "123456789"
BOARD_CELL = (144, 126)
BOARD_YELLOW = "#ffd800"
BOARD_RIM = 0.13


def recipe(pack: Pack) -> None:
    pack["MultiplicationBoard/number.png"] = char_map(
        BOARD_DIGITS, *BOARD_CELL, BOARD_YELLOW, rim=BOARD_RIM
    )
