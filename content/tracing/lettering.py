"""The alphabet's strokes in pictures and films, laid out as the trace field lays them out."""

import math

from content.kit import INK, TOP_LEFT, Art, Point, canvas, group, line
from content.tracing.alphabet import BASELINE, CELL_HEIGHT, GLYPHS

GLYPH_GAP = 40
POINT_SPACING = 8


def strokes_of(text: str, height: float, centre: Point = (0, 0)) -> list[list[Point]]:
    """Each stroke in tracing order, for cells of that height whose row has that centre."""
    scale = height / CELL_HEIGHT
    widths = [GLYPHS[character].width * scale + GLYPH_GAP for character in text]
    left = centre[0] - (sum(widths) - GLYPH_GAP) / 2
    baseline = centre[1] + height / 2 - BASELINE * scale
    strokes = []
    for character, width in zip(text, widths):
        for stroke in GLYPHS[character].strokes:
            points = stroke.scaled(scale, -scale).moved(left, baseline).resampled(POINT_SPACING)
            strokes.append([(x, y) for x, y in points.tolist()])
        left += width
    return strokes


def inked(strokes: list[list[Point]], colour: str, thickness: float) -> list[Art]:
    return [line(stroke, colour, thickness) for stroke in strokes]


def written(text: str, height: float, colour: str = INK, thickness: float = 0) -> Art:
    """The text in cells of that height, in a box that just holds its ink."""
    ink = group(inked(strokes_of(text, height), colour, thickness or height / 11))
    return canvas(*ink.size, ink.at(0, 0, TOP_LEFT))


def half_traced(
    strokes: list[list[Point]], colours: tuple[str, str], thickness: float, cursor: Art
) -> list[Art]:
    """A work under way: to do and done in their colours, and the cursor on the last stroke."""
    *done, last = strokes
    pen = len(last) * 3 // 5
    (x, y), (next_x, next_y) = last[pen : pen + 2]
    heading = math.degrees(math.atan2(next_y - y, next_x - x))
    to_do, traced = colours
    return [
        *inked([last], to_do, thickness),
        *inked([*done, last[: pen + 1]], traced, thickness),
        cursor.rotated(heading).at(x, y),
    ]
