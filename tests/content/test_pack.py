"""The starter pack as it has been built: what it owes to other people's work, and pictures that
must agree with each other as the game lays them out."""

import re
import unittest
from collections.abc import Iterator
from pathlib import Path

import numpy as np
from fontTools.ttLib import TTFont
from PIL import Image

from content.games.matching.animalpuzzle import levels as animal_puzzle
from content.games.matching.animalpuzzle.recipe import picture as animal_picture
from content.games.wordquiz.wordwindow import levels as word_window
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


#: The animal puzzle's rows, and its pictures in the folder of each animal.
PUZZLE_ROWS = PACK / "games/animalpuzzle/animalpuzzle_levels.tsv"
PUZZLE_PICTURES = PACK / "animalpuzzle"
#: Where a piece's pixels and the picture's may differ: the two are drawn through different
#: paths, so an edge within the picture may be shaded differently along a line a pixel or two
#: wide. A part of a piece that shows something else is wider than that.
SHADE_TOLERANCE = 32
SEAM_WIDTH = 3


def _opaque(path: Path) -> np.ndarray:
    return np.asarray(Image.open(path).convert("RGBA"), dtype=np.int16)


def _eroded(mask: np.ndarray, radius: int) -> np.ndarray:
    """What is left of `mask` where the square of side 2 radius + 1 about a point lies in it."""
    side = 2 * radius + 1
    for axis in (0, 1):
        padded = np.pad(mask, [(radius, radius) if each == axis else (0, 0) for each in (0, 1)])
        run = np.cumsum(padded, axis=axis, dtype=np.int32)
        run = np.concatenate([np.zeros_like(np.take(run, [0], axis)), run], axis)
        length = run.shape[axis]
        mask = np.take(run, range(side, length), axis) - np.take(run, range(length - side), axis)
        mask = mask == side
    return mask


Place = tuple[str, float, float]


def _puzzles() -> Iterator[tuple[animal_puzzle.Animal, Path, str, list[Place]]]:
    """Each cut of an animal that the rows play, once: the animal, its folder, its board and its
    pieces with their places (the lower left corners of their pictures, from the picture's lower
    left)."""
    rows = [line.split("\t") for line in PUZZLE_ROWS.read_text().splitlines() if line]
    seen = set()
    start = 0
    while start < len(rows):
        folder, board, count = rows[start][4:7]
        pieces = rows[start + 1 : start + 1 + int(count)]
        start += 1 + int(count)
        if (folder, board) not in seen:
            seen.add((folder, board))
            animal = next(animal for animal in animal_puzzle.ANIMALS if animal.folder == folder)
            places = [(name, float(x), float(y)) for _, name, x, y, *_ in pieces]
            yield animal, PUZZLE_PICTURES / folder.lower(), board, places


class AnimalPuzzleTest(unittest.TestCase):
    """The pieces as the game lays them out, each where its row puts it in the puzzle's area."""

    def test_each_piece_shows_its_own_part_of_the_picture_and_the_pieces_fill_it(self) -> None:
        width, height = animal_puzzle.PICTURE
        wholes: dict[str, np.ndarray] = {}
        for animal, folder, board, places in _puzzles():
            if animal.word not in wholes:
                wholes[animal.word] = np.asarray(animal_picture(animal).asset().render(), np.int16)
            whole = wholes[animal.word]
            covered = np.zeros((height, width), dtype=np.int8)
            for name, x, y in places:
                with self.subTest(f"{folder.name}/{name}"):
                    piece = _opaque(folder / f"{name.lower()}.png")
                    left, top = round(x), round(height - y - piece.shape[0])
                    x0, y0 = max(0, left), max(0, top)
                    x1, y1 = min(width, left + piece.shape[1]), min(height, top + piece.shape[0])
                    part = piece[y0 - top : y1 - top, x0 - left : x1 - left]
                    solid = part[..., 3] == 255
                    covered[y0:y1, x0:x1] += solid
                    self.assertEqual(
                        np.count_nonzero(solid),
                        np.count_nonzero(piece[..., 3] == 255),
                        "the piece shows something beyond the picture",
                    )
                    shown = whole[y0:y1, x0:x1, :3]
                    unlike = np.abs(part[..., :3] - shown).max(axis=2) > SHADE_TOLERANCE
                    self.assertFalse(
                        np.any(_eroded(solid & unlike, SEAM_WIDTH // 2 + 1)),
                        "the piece shows what the animal's picture does not show there",
                    )
            with self.subTest(f"{folder.name}/{board}"):
                # Neighbours meet in a seam that both cover; a knob where its neighbour has no
                # hollow lies on two pieces, and a hollow without its knob on none.
                self.assertFalse(
                    np.any(_eroded(covered > 1, SEAM_WIDTH)), "two pieces show one part"
                )
                framed = _opaque(folder / board.lower())[..., 3] == 255
                self.assertFalse(
                    np.any(_eroded(framed & (covered == 0), 1)), "no piece shows a part"
                )


class WordAgreementTest(unittest.TestCase):
    """A word agrees with its number: "1 ball", not "1 balls", in every language of the pack."""

    def test_the_word_windows_answer_cards_name_one_thing_or_many(self) -> None:
        ones = {names[language] for names in word_window.ONE.values() for language in names}
        many = {names[language] for names in word_window.THINGS.values() for language in names}
        for language in word_window.LANGUAGES:
            for row in word_window.rows(language):
                cards, captions = row[7:11], row[11:15]
                for card, caption in zip(cards, captions):
                    if not caption:
                        continue
                    with self.subTest(language=language, level=row[1], card=card):
                        self.assertIn(caption, ones if card == "1" else many)
                        if caption not in ones & many:
                            self.assertEqual(card == "1", caption in ones)

    def test_no_english_story_counts_one_of_many(self) -> None:
        plurals = "|".join(
            many["en"]
            for thing, many in word_window.THINGS.items()
            if many["en"] != word_window.ONE[thing]["en"]
        )
        for row in word_window.rows("en"):
            with self.subTest(level=row[1], text=row[6]):
                self.assertIsNone(re.search(rf"\b1 ({plurals})\b", str(row[6])))


if __name__ == "__main__":
    unittest.main()
