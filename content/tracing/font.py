"""A TrueType font made by running a round pen along the alphabet's strokes."""

import io
import math
from dataclasses import dataclass

import numpy as np

from content.builder.asset import Asset
from content.tracing import alphabet
from content.tracing.alphabet import BASELINE, CELL_HEIGHT, SPACE_WIDTH, Glyph

FAMILY = "Tarsa School Print"
OUTLINE_SPACING = 12
CAP_STEPS = 10
#: Seconds since 1904; a fixed date makes the same strokes give the same file.
CREATION_TIME = 3_800_000_000


def _outline(points: np.ndarray, radius: float) -> np.ndarray:
    """Clockwise round a line without corners: up its left side, and back down its right."""
    directions = np.gradient(points, axis=0)
    headings = np.arctan2(directions[:, 1], directions[:, 0])

    def at(centres: np.ndarray, angles: np.ndarray) -> np.ndarray:
        return centres + radius * np.column_stack((np.cos(angles), np.sin(angles)))

    half_turn = np.linspace(math.pi / 2, -math.pi / 2, CAP_STEPS + 1)[1:-1]
    left, right = at(points, headings + math.pi / 2), at(points, headings - math.pi / 2)
    end_cap = at(points[-1], headings[-1] + half_turn)
    start_cap = at(points[0], headings[0] + math.pi + half_turn)
    return np.concatenate((left, end_cap, right[::-1], start_cap)).round().astype(int)


@dataclass(frozen=True)
class StrokeFont(Asset):
    """A line of this font is exactly one cell high, and a character as wide as its cell."""

    glyphs: tuple[tuple[str, Glyph], ...]
    pen_width: float

    suffixes = (".ttf",)
    made_with = (alphabet.__name__,)

    def encode(self, suffix: str) -> bytes:
        from fontTools.fontBuilder import FontBuilder

        characters = {" ": Glyph((), SPACE_WIDTH), **dict(self.glyphs)}
        names = {ord(character): f"uni{ord(character):04X}" for character in characters}
        glyphs = {".notdef": characters[" "], **dict(zip(names.values(), characters.values()))}
        ascent = CELL_HEIGHT - BASELINE

        builder = FontBuilder(CELL_HEIGHT)
        builder.updateHead(created=CREATION_TIME, modified=CREATION_TIME)
        builder.setupGlyphOrder(list(glyphs))
        builder.setupCharacterMap(names)
        builder.setupGlyf({name: self._drawn(glyph) for name, glyph in glyphs.items()})
        outlines = builder.font["glyf"]
        builder.setupHorizontalMetrics(
            {name: (glyph.width, outlines[name].xMin) for name, glyph in glyphs.items()}
        )
        builder.setupHorizontalHeader(ascent=ascent, descent=-BASELINE)
        builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular"})
        builder.setupOS2(
            sTypoAscender=ascent,
            sTypoDescender=-BASELINE,
            usWinAscent=ascent,
            usWinDescent=BASELINE,
        )
        builder.setupPost()
        file = io.BytesIO()
        builder.save(file)
        return file.getvalue()

    def _drawn(self, glyph: Glyph):
        from fontTools.pens.ttGlyphPen import TTGlyphPen

        pen = TTGlyphPen(None)
        for stroke in glyph.strokes:
            for piece in stroke.smooth_pieces(OUTLINE_SPACING):
                first, *others = map(tuple, _outline(piece, self.pen_width / 2).tolist())
                pen.moveTo(first)
                for point in others:
                    pen.lineTo(point)
                pen.closePath()
        return pen.glyph()
