"""The knot files and the font that measures their cells, both made from the one alphabet."""

import json

from content.builder.pack import Pack
from content.tracing.alphabet import BASELINE, CELL_HEIGHT, GLYPHS, Glyph
from content.tracing.font import StrokeFont
from content.tracing.pen import knots

#: Knots are given in points of the font at this size.
MEASURED_SIZE = 500
KNOT_SPACING = 6
FONT_PEN_WIDTH = 76


def _knot_file_path(character: str) -> str:
    if character.isdigit():
        group, name = "MSAlphabets.Digit", character
    elif character.isupper():
        group, name = "vorvinalphabet.Latin_Capital", character
    elif character.islower():
        group, name = "vorvinalphabet.Latin_Small", character.upper()
    else:
        group, name = "vorvinalphabet.Special", f"%{ord(character):02x}"
    return f"{group}/{name}/{group}.{name}.json"


def _knot_file(glyph: Glyph) -> str:
    scale = MEASURED_SIZE / CELL_HEIGHT
    centred = (s.moved(-glyph.width / 2, BASELINE - CELL_HEIGHT / 2) for s in glyph.strokes)
    return json.dumps(knots(tuple(s.scaled(scale, scale) for s in centred), KNOT_SPACING))


def recipe(pack: Pack) -> None:
    pack["fonts/vorvinalphabet.ttf"] = StrokeFont(tuple(GLYPHS.items()), FONT_PEN_WIDTH)
    archive = pack.folder("Common/Controls/TraceField/Glyphs")
    for character, glyph in GLYPHS.items():
        archive[_knot_file_path(character)] = _knot_file(glyph)
