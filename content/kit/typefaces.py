"""The font files that the pack's fonts, and the text in its pictures, are made from."""

from pathlib import Path

_INSTALLED = Path("/usr/share/fonts/truetype")

REGULAR = _INSTALLED / "andika/Andika-Regular.ttf"
BOLD = _INSTALLED / "andika/Andika-Bold.ttf"
#: A bold face of a typeface other than Andika, for a text whose parts differ by their typeface.
OTHER_BOLD = _INSTALLED / "noto/NotoSans-Bold.ttf"

#: For the scripts and signs that Andika lacks.
FALLBACKS = tuple(
    _INSTALLED / f"noto/{name}.ttf"
    for name in (
        "NotoSansDevanagari-Regular",
        "NotoSansDevanagari-Bold",
        "NotoSansBengali-Regular",
        "NotoSansBengali-Bold",
        "NotoNaskhArabic-Regular",
        "NotoNaskhArabic-Bold",
        "NotoSansSymbols2-Regular",
    )
)
