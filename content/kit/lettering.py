"""Text in pictures, in the pack's own fonts and any of its five languages."""

import re
from dataclasses import replace
from functools import cache
from xml.sax.saxutils import escape

from PIL import ImageFont

from content.kit import typefaces
from content.kit.art import Art, column
from content.kit.palette import INK

LINE_HEIGHT = 1.25
CAPITAL_HEIGHT = 0.725
MEASURING_SIZE = 200
#: Letters that a beginning reader is taught in another form than the font's usual one, and the
#: font's own glyph of that form: the small l with its tail, which no one takes for a capital I.
TAUGHT_FORMS = {"l": "l.TailL"}

#: Unicode blocks that Andika lacks, and the family that has them.
SCRIPTS = (
    ("\u0600", "\u06ff", "NotoNaskhArabic"),
    ("\u0900", "\u097f", "NotoSansDevanagari"),
    ("\u0980", "\u09ff", "NotoSansBengali"),
)

#: Of a text's size: how far an outline reaches beyond its letters.
OUTLINE_RIM = 0.09

#: Marks the outline of a taught form as letters, as a text element is by its tag.
LETTERS_MARK = 'data-letters="1"'
_LETTERS = re.compile(rf"<text\b[^>]*>[^<]*</text>|<path {LETTERS_MARK}[^>]*/>")


def text(
    words: object,
    size: float,
    colour: str = INK,
    bold: bool = True,
    max_width: float | None = None,
    outline: str | None = None,
    rim: float = OUTLINE_RIM,
) -> Art:
    """Centred lines, with capitals and digits in the middle of the box; shrunk to `max_width`.
    An outline reaches `rim` of the size beyond the letters."""
    lines = str(words).split("\n")
    art = column(_line(line, size, colour, bold, outline, rim) for line in lines)
    return art.scaled(max_width / art.width) if max_width and art.width > max_width else art


def taught_letter(letter: str, size: float, colour: str = INK, bold: bool = True) -> Art:
    """One letter as `text` would draw it, in the form that children learn to read."""
    if letter not in TAUGHT_FORMS:
        return text(letter, size, colour, bold)
    outline, advance, units = _outline(TAUGHT_FORMS[letter], bold)
    scale = size / units
    height = size * LINE_HEIGHT
    baseline = (height + size * CAPITAL_HEIGHT) / 2
    shape = f'd="{outline}" fill="{colour}"'
    placing = f'transform="translate(0 {baseline:g}) scale({scale:g} {-scale:g})"'
    return Art(f"<path {LETTERS_MARK} {placing} {shape}/>", advance * scale, height)


def unlettered(art: Art) -> Art:
    """The same drawing, box and all, with every letter that the kit set in it left out, outlines
    included: what lies behind its letters."""
    return replace(art, svg=_LETTERS.sub("", art.svg))


@cache
def _outline(glyph: str, bold: bool) -> tuple[str, float, int]:
    """The glyph's outline in font units, y up; its advance; the units to an em."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.ttLib import TTFont

    font = TTFont(typefaces.BOLD if bold else typefaces.REGULAR)
    glyphs = font.getGlyphSet()
    pen = SVGPathPen(glyphs)
    glyphs[glyph].draw(pen)
    return pen.getCommands(), glyphs[glyph].width, font["head"].unitsPerEm


def _line(words: str, size: float, colour: str, bold: bool, outline: str | None, rim: float) -> Art:
    font = _font(_family(words), bold)
    rim = size * rim if outline else 0
    width, height = (
        font.getlength(words) * size / MEASURING_SIZE + 2 * rim,
        size * LINE_HEIGHT,
    )
    style = (
        f'x="{width / 2:g}" y="{(height + size * CAPITAL_HEIGHT) / 2:g}" font-size="{size:g}" '
        f'font-family="{font.getname()[0]}, Andika" font-weight="{700 if bold else 400}" '
        'text-anchor="middle" xml:space="preserve"'
    )
    paints = [f'fill="{colour}"']
    if outline:
        paints.insert(0, f'stroke="{outline}" stroke-width="{2 * rim:g}" stroke-linejoin="round"')
    elements = "".join(f"<text {style} {paint}>{escape(words)}</text>" for paint in paints)
    return Art(elements, max(width, 1), height)


def _family(words: str) -> str:
    for first, last, family in SCRIPTS:
        if any(first <= letter <= last for letter in words):
            return family
    return "Andika"


@cache
def _font(family: str, bold: bool) -> ImageFont.FreeTypeFont:
    stem = f"{family}-{'Bold' if bold else 'Regular'}"
    files = (typefaces.REGULAR, typefaces.BOLD, *typefaces.FALLBACKS)
    return ImageFont.truetype(str(next(f for f in files if f.stem == stem)), MEASURING_SIZE)
