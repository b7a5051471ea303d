"""Lays pictures out side by side, with their names and sizes, for an author to look at."""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

SHEET_WIDTH = 1920
MOST_ON_A_SHEET = 96
CAPTION_HEIGHT = 36
MARGIN = 6
BACKGROUND = "#8c97a3"
PICTURE_GROUND = "#a7b1bb"
CAPTION_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"


def write_sheets(pictures: list[Path], target: Path) -> list[Path]:
    """Writes `target`, and target-2, target-3... when there are many pictures."""
    target.parent.mkdir(parents=True, exist_ok=True)
    written = []
    for page, first in enumerate(range(0, len(pictures), MOST_ON_A_SHEET), 1):
        written.append(target if page == 1 else target.with_stem(f"{target.stem}-{page}"))
        _sheet(pictures[first : first + MOST_ON_A_SHEET]).save(written[-1], compress_level=1)
    return written


def _sheet(pictures: list[Path]) -> Image.Image:
    columns = min(len(pictures), math.ceil(math.sqrt(len(pictures) * 1.5)))
    cell = SHEET_WIDTH // max(columns, 2)
    row_height = cell + CAPTION_HEIGHT
    rows = math.ceil(len(pictures) / columns)
    sheet = Image.new("RGB", (cell * columns, row_height * rows), BACKGROUND)
    for index, path in enumerate(pictures):
        row, column = divmod(index, columns)
        sheet.paste(_cell(path, cell), (column * cell, row * row_height))
    return sheet


def _cell(path: Path, width: int) -> Image.Image:
    cell = Image.new("RGB", (width, width + CAPTION_HEIGHT), BACKGROUND)
    picture = Image.open(path).convert("RGBA")
    caption = f"{path.stem[-(width // 7):]}\n{picture.width}x{picture.height}"
    picture.thumbnail((width - 2 * MARGIN, width - 2 * MARGIN))
    corner = ((width - picture.width) // 2, (width - picture.height) // 2)
    cell.paste(Image.new("RGB", picture.size, PICTURE_GROUND), corner)
    cell.paste(picture, corner, picture)
    font = ImageFont.truetype(CAPTION_FONT, 13)
    ImageDraw.Draw(cell).text(
        (width / 2, width - MARGIN), caption, "black", font, anchor="ma", align="center", spacing=0
    )
    return cell
