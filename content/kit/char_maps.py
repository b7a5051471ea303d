"""Pictures of characters in cells of one size, read by the app's character-map labels."""

from content.kit.art import Art, canvas
from content.kit.lettering import OUTLINE_RIM, text
from content.kit.palette import INK

#: Of the cell's height; digits stand in the middle of the cell with room for their outline.
GLYPH_SIZE = 0.9


def char_map(
    characters: str,
    cell_width: float,
    cell_height: float,
    colour: str,
    outline: str | None = INK,
    rim: float = OUTLINE_RIM,
) -> Art:
    """The characters in a row from the left, each in the middle of its own cell."""
    size = cell_height * GLYPH_SIZE
    cells = (
        text(character, size, colour, outline=outline, rim=rim).at(
            cell_width * (index + 0.5), cell_height / 2
        )
        for index, character in enumerate(characters)
    )
    return canvas(cell_width * len(characters), cell_height, cells)
