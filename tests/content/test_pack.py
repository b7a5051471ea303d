"""The starter pack as it has been built: what it owes to other people's work."""

import re
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

from content.tracing.font import FAMILY as OWN_FAMILY

PACK = Path(__file__).resolve().parents[2] / "build/content"
LICENCES = PACK / "licences"
README = "readme.txt"
FAMILY_NAME_ID = 1
FONT_SUFFIXES = (".ttf", ".otf")

#: What each kind of borrowed work in the pack must be credited with: words of the readme, and the
#: licence file with words that show it to be the right one.
CREDITS = {
    "illustrations": ("Noto Emoji", "apache-2.0.txt", "Apache License"),
    "English voice": ("Flite", "flite.txt", "Carnegie Mellon University"),
    "other voices": ("eSpeak NG", "espeak-ng.txt", "GNU General Public License"),
    "Andika": ("SIL Open Font License", "andika.txt", "SIL Open Font License"),
    "Noto fonts": ("SIL Open Font License", "noto-fonts.txt", "SIL Open Font License"),
}


class LicenceTest(unittest.TestCase):
    def setUp(self) -> None:
        self.readme = (LICENCES / README).read_text()

    def test_the_readme_names_every_licence_file_and_each_is_there(self) -> None:
        named = set(re.findall(r"[\w.-]+\.txt", self.readme))
        self.assertEqual(named | {README}, {path.name for path in LICENCES.iterdir()})
        for work, (credit, file, proof) in CREDITS.items():
            with self.subTest(work):
                self.assertIn(credit, self.readme)
                self.assertIn(file, named)
                self.assertIn(proof, (LICENCES / file).read_text())

    def test_every_font_is_our_own_or_of_a_family_that_the_readme_credits(self) -> None:
        fonts = [path for path in PACK.rglob("*") if path.suffix in FONT_SUFFIXES]
        self.assertTrue(fonts)
        for font in fonts:
            family = TTFont(font)["name"].getDebugName(FAMILY_NAME_ID)
            with self.subTest(font.name, family=family):
                self.assertTrue(family == OWN_FAMILY or family.split()[0] in self.readme)


#: The fonts that the app asks for as bold faces, by the names of their files.
BOLD_NAMES = re.compile(r"(-B|bold)\.(ttf|otf)$", re.IGNORECASE)
MAC_STYLE_BOLD, MAC_STYLE_ITALIC = 1, 2
FS_SELECTION_ITALIC, FS_SELECTION_BOLD = 1, 32


class FontTest(unittest.TestCase):
    def test_a_font_named_bold_is_an_upright_bold(self) -> None:
        fonts = [path for path in PACK.rglob("*") if BOLD_NAMES.search(path.name)]
        self.assertIn("andikanewbasic-b.ttf", {path.name.lower() for path in fonts})
        for path in fonts:
            font = TTFont(path)
            style, selection = font["head"].macStyle, font["OS/2"].fsSelection
            with self.subTest(str(path.relative_to(PACK))):
                self.assertTrue(
                    style & MAC_STYLE_BOLD and selection & FS_SELECTION_BOLD, "not bold"
                )
                self.assertFalse(
                    style & MAC_STYLE_ITALIC or selection & FS_SELECTION_ITALIC, "italic"
                )


if __name__ == "__main__":
    unittest.main()
