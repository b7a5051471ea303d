"""The fonts, under the names that the app asks for."""

import io
from dataclasses import dataclass

from content.builder.asset import Asset
from content.builder.pack import Pack
from content.kit.typefaces import BOLD, FALLBACKS, OTHER_BOLD, REGULAR

# Andika leaves room for stacked accents, which makes its lines 1.6 em high. Screens that are laid
# out for ordinary lines get a cut of 1.2 em, with capitals and digits in the middle of the line.
COMPACT_ASCENT = 1970
COMPACT_DESCENT = 490
# The Open Font License reserves the name "Andika" for the unaltered font.
COMPACT_FAMILY = "Tarsa Sans"

FAMILY_ID, STYLE_ID, UNIQUE_ID, FULL_NAME_ID, POSTSCRIPT_ID = 1, 2, 3, 4, 6
OTHER_NAMING_IDS = (16, 17, 18, 21, 22)


@dataclass(frozen=True)
class CompactFont(Asset):
    source: bytes

    def encode(self, suffix: str) -> bytes:
        from fontTools.ttLib import TTFont

        font = TTFont(io.BytesIO(self.source), recalcTimestamp=False, recalcBBoxes=False)
        header, metrics = font["hhea"], font["OS/2"]
        header.ascent = metrics.sTypoAscender = metrics.usWinAscent = COMPACT_ASCENT
        header.descent = metrics.sTypoDescender = -COMPACT_DESCENT
        metrics.usWinDescent = COMPACT_DESCENT
        _rename(font["name"])
        file = io.BytesIO()
        font.save(file)
        return file.getvalue()


def _rename(names) -> None:
    full_name = f"{COMPACT_FAMILY} {names.getDebugName(STYLE_ID)}"
    new_names = {
        FAMILY_ID: COMPACT_FAMILY,
        UNIQUE_ID: full_name,
        FULL_NAME_ID: full_name,
        POSTSCRIPT_ID: full_name.replace(" ", ""),
    }
    for name_id in OTHER_NAMING_IDS:
        names.removeNames(nameID=name_id)
    for record in names.names:
        record.string = new_names.get(record.nameID, record.string)


def recipe(pack: Pack) -> None:
    fonts = pack.folder("fonts")
    fonts["mukta-bold.ttf"] = BOLD
    fonts["AndikaNewBasic-B.ttf"] = BOLD
    # The word window's formula marks its highlighted part, set in Andika's bold, by a change of
    # typeface: its plain parts are set in this one.
    fonts["NotoSans-Bold.ttf"] = OTHER_BOLD
    for name in ("arial.ttf", "Aileron-Regular.otf", "Seshat.otf"):
        fonts[name] = CompactFont(REGULAR.read_bytes())
    for name in ("chanakya.ttf", "MavoMainCurly.ttf", "vorvinnumbers.ttf"):
        fonts[name] = CompactFont(BOLD.read_bytes())
    for fallback in FALLBACKS:
        fonts[fallback.name] = fallback
    pack["main/fonts/mukta-bold.ttf"] = BOLD
    pack["main/fonts/AndikaNewBasic-B.ttf"] = BOLD
