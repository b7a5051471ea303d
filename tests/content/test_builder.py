"""The builder, run on small source trees of its own."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest.mock import patch

from PIL import Image

from content.builder.build import Build
from content.builder.contact_sheet import MOST_ON_A_SHEET, write_sheets
from content.builder.sources import Sources

COUNTED_ASSET = """
from dataclasses import dataclass
from content.builder.asset import Asset

@dataclass(frozen=True)
class Counted(Asset):
    log: str

    def encode(self, suffix):
        with open(self.log, "a") as log:
            log.write("made;")
        return b"counted"
"""


class BuilderTest(unittest.TestCase):
    def setUp(self) -> None:
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources = Sources(self.home / self.id().replace(".", "_"))
        self.sources.root.mkdir()
        self.out = self.home / "out"
        self.enterContext(patch.dict(os.environ, XDG_CACHE_HOME=str(self.home / "cache")))
        self.enterContext(patch.object(sys, "path", [str(self.home), *sys.path]))
        self.enterContext(patch.object(sys, "dont_write_bytecode", True))

    def write(self, recipe: str, *statements: str) -> None:
        file = self.sources.root / f"{recipe}.py"
        file.parent.mkdir(exist_ok=True)
        file.write_text("def recipe(pack):\n" + "".join(f"    {line}\n" for line in statements))

    def build(self, *folders: str) -> Build:
        build = Build(self.sources, self.out, jobs=2)
        build.run(self.sources.recipes_in(list(folders)))
        return build

    def pack(self) -> dict[str, str]:
        files = (path for path in self.out.rglob("[!.]*") if path.is_file())
        found = {str(path.relative_to(self.out)): path.read_text() for path in files}
        return {path: text for path, text in found.items() if text}

    def test_paths_and_optional_patterns_are_written_in_lower_case(self) -> None:
        self.write("a", "pack['Pond/A.txt'] = 'a'", "pack.folder('POND').optional('X*')")
        self.write("games/b", "pack.folder('pond')['B.txt'] = 'b'")
        self.assertEqual(self.build().errors, [])
        expected = {"pond/a.txt": "a", "pond/b.txt": "b", "optional.txt": "pond/x*\n"}
        self.assertEqual(self.pack(), expected)

    def test_only_changed_and_lost_files_are_written_and_stale_ones_go(self) -> None:
        self.write("a", "pack['same'] = '1'", "pack['new'] = '1'", "pack['old/file'] = '1'")
        self.write("b", "pack['b'] = '1'")
        self.build()
        self.assertEqual(self.build().files_written, 0)
        (self.out / "same").unlink()
        self.assertEqual(self.build().files_written, 1)
        self.write("a", "pack['same'] = '1'", "pack['new'] = '2'")
        (self.sources.root / "b.py").unlink()
        self.assertEqual(self.build().files_written, 1)
        self.assertEqual(self.pack(), {"same": "1", "new": "2"})
        self.assertFalse((self.out / "old").exists())

    def test_building_a_folder_leaves_the_others_as_they_are(self) -> None:
        self.write("one/a", "pack['a'] = '1'")
        self.write("two/b", "pack['b'] = '1'", "pack['moves'] = '1'")
        self.build()
        self.write("one/a", "pack['a'] = '2'")
        self.write("two/b", "pack['b'] = '2'")
        self.build("one")
        self.assertEqual(self.pack(), {"a": "2", "b": "1", "moves": "1"})
        self.write("one/a", "pack['a'] = '2'", "pack['moves'] = '2'")
        self.assertEqual(self.build("one").errors, [])
        self.assertEqual(self.pack()["moves"], "2")

    def test_a_path_has_one_owner_unless_all_share_the_same_file(self) -> None:
        cases = (
            ("add('X', '1')", "add('x', '1')", True),
            ("share('x', '1')", "add('x', '1')", True),
            ("share('x', '1')", "share('x', '2')", True),
            ("share('x', '1')", "share('X', '1')", False),
        )
        for first, second, clash in cases:
            with self.subTest(first=first, second=second):
                self.write("a", f"pack.{first}")
                self.write("b", f"pack.{second}")
                expected = ["b.py: x is also claimed by a.py"] if clash else []
                self.assertEqual(self.build().errors, expected)
                self.assertEqual(self.build().errors, expected)

    def test_a_failing_recipe_is_named_every_time_and_stops_no_other(self) -> None:
        self.write("good", "pack['good'] = '1'")
        for fault in ("1 / 0", "pack['../out'] = '1'", "pack['x'] = pack['X'] = '1'"):
            self.write("bad", fault)
            for _ in range(2):
                self.assertEqual([error[:7] for error in self.build().errors], ["bad.py:"], fault)
        self.assertEqual(self.pack(), {"good": "1"})

    def test_a_file_can_become_a_folder_and_a_clash_of_the_two_does_not_last(self) -> None:
        file, folder = "pack['a'] = '1'", "pack['a/b'] = '2'"
        for statements, fails in (([file], 0), ([folder], 0), ([file, folder], 1), (["pass"], 0)):
            self.write("one", *statements)
            self.assertEqual(len(self.build().errors), fails, statements)
        self.assertEqual(self.pack(), {})

    def test_an_asset_is_made_once_for_all_paths_and_packs(self) -> None:
        log = self.home / "log"
        (self.sources.root / "counted.py").write_text(COUNTED_ASSET)
        frames = f"pack.add_frames('{{}}.txt', [Counted('{log}')] * 8)"
        self.write("a", "from .counted import Counted", frames)
        for self.out in (self.home / "first", self.home / "second"):
            self.assertEqual(self.build().files_written, 8)
        self.assertEqual(log.read_text(), "made;")

    def test_a_contact_sheet_shows_every_picture_whole_and_starts_another_when_full(self) -> None:
        red = (255, 0, 0)
        sizes = [(10 + number, 20) for number in range(MOST_ON_A_SHEET + 1)]
        pictures = [self.home / f"{number}.png" for number in range(len(sizes))]
        for picture, size in zip(pictures, sizes):
            Image.new("RGB", size, red).save(picture)
        sheets = write_sheets(pictures, self.home / "sheets/look.png")
        self.assertEqual([sheet.name for sheet in sheets], ["look.png", "look-2.png"])
        shown = [list(Image.open(sheet).convert("RGB").getdata()).count(red) for sheet in sheets]
        areas = [width * height for width, height in sizes]
        self.assertEqual(shown, [sum(areas[:-1]), areas[-1]])
