"""The licences of the fonts, illustrations and voices in the pack."""

from pathlib import Path

from content.builder.pack import Pack

PACKAGE_NOTICES = {
    "andika.txt": "fonts-sil-andika",
    "noto-fonts.txt": "fonts-noto-core",
    "flite.txt": "flite",
    "espeak-ng.txt": "espeak-ng",
}

SUMMARY = """\
What this pack holds of other people's work

Fonts          Andika, (c) SIL International, SIL Open Font License 1.1: andika.txt.
               The family "Tarsa Sans" is Andika with closer lines, under the same licence.
               Noto, (c) Google and others, SIL Open Font License 1.1: noto-fonts.txt.
               Whatever a font's file is called, its own name table tells which it is.
Illustrations  Noto Emoji, (c) Google, Apache License 2.0: apache-2.0.txt. Many are posed,
               recoloured or combined with our own drawings.
Voices         English is spoken by Flite's voice "slt", (c) Carnegie Mellon University: flite.txt.
               The other languages are spoken by eSpeak NG: espeak-ng.txt.
"""


def recipe(pack: Pack) -> None:
    licences = pack.folder("licences")
    licences["readme.txt"] = SUMMARY
    licences["apache-2.0.txt"] = Path("/usr/share/common-licenses/Apache-2.0")
    for name, package in PACKAGE_NOTICES.items():
        licences[name] = Path("/usr/share/doc", package, "copyright")
