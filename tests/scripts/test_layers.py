"""The layering check, on small trees that break one rule each, and on the real one."""

import tempfile
import unittest
from pathlib import Path

from scripts.layers import Tree


def tree_of(files: dict[str, str]) -> Tree:
    folder = Path(tempfile.mkdtemp())
    for name, text in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text)
    return Tree(folder)


def causes(files: dict[str, str]) -> list[str]:
    return [line.split(": ", 2)[-1] for line in tree_of(files).breaches()]


class LayersTest(unittest.TestCase):
    def test_each_rule_finds_its_breach(self) -> None:
        cases = {
            "a lower layer knows a higher one": (
                {"core/Launch.cpp": '#include "menus/Title.h"\n', "menus/Title.h": ""},
                ["core/ must not know menus/"],
            ),
            "a family knows another": (
                {"games/a/A.cpp": '#include "games/b/B.h"\n', "games/b/B.h": ""},
                ["one game family includes another"],
            ),
            "a game sees the platform": (
                {"games/a/A.cpp": "#include <SDL.h>\n"},
                ["platform libraries stay in engine/ and host/"],
            ),
            "the engine speaks": (
                {"engine/Voice.cpp": "#include <flite/flite.h>\n"},
                ["the voices and the recogniser stay in host/"],
            ),
            "a relative path": (
                {"toolkit/Pad.cpp": '#include "../base/Log.h"\n'},
                ["write the path from src/"],
            ),
            "an engine header brings the platform along, two headers down": (
                {
                    "toolkit/Pad.cpp": '#include "engine/Node.h"\n',
                    "engine/Node.h": '#include "engine/Window.h"\n',
                    "engine/Window.h": "#include <SDL.h>\n",
                },
                ["brings in SDL.h, which stays in engine/ and host/"],
            ),
            "a folder that is no layer": ({"extras/X.cpp": ""}, ["lies in no layer"]),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(causes(files), expected)

    def test_what_the_layers_allow_passes(self) -> None:
        files = {
            "games/a/A.cpp": '#include "games/a/Board.h"\n#include "toolkit/Pad.h"\n#include <vector>\n',
            "games/a/Board.h": '#include "engine/Node.h"\n',
            "toolkit/Pad.h": '#include "base/Log.h"\n',
            "engine/Node.h": "#include <string>\n",
            "engine/Node.cpp": "#include <SDL.h>\n",
            "engine/Cycle.h": '#include "engine/Cycle2.h"\n',
            "engine/Cycle2.h": '#include "engine/Cycle.h"\n',
            "base/Log.h": "",
        }
        self.assertEqual(causes(files), [])

    def test_the_real_tree_keeps_its_layers(self) -> None:
        tree = Tree(Path(__file__).resolve().parents[2] / "src")
        self.assertGreater(len(tree.files), 100)
        self.assertEqual(tree.breaches(), [])


if __name__ == "__main__":
    unittest.main()
