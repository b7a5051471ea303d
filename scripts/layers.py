#!/usr/bin/python3
"""Checks the layering of src/: a folder includes only the folders above it in the list below, one
game family never includes another, and only engine/ and host/ see the platform's libraries (only
host/ the voices and the recogniser), also through a header of theirs that another folder includes.

    scripts/layers.py [SRC]     prints each breach, one a line, and ends with 1 if there is one
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

# From the bottom up: each may include those before it.
LAYERS = ("base", "engine", "host", "locale", "core", "toolkit", "tracing", "menus", "games", "app")
SOURCE_SUFFIXES = (".h", ".cpp")

# Libraries of the platform, by the start of their include paths, and the folders that may see them.
PLATFORM = re.compile(r"(SDL|GLES|EGL/|pango|cairo|fontconfig|libav|libsw|sqlite3|jni\.h)")
SPEECH = re.compile(r"(flite|espeak|pocketsphinx|sphinxbase)")
PLATFORM_FOLDERS = ("engine", "host")
SPEECH_FOLDERS = ("host",)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


@dataclass(frozen=True)
class Include:
    line: int
    path: str
    is_ours: bool  # written with quotes, from src/


def includes_of(file: Path) -> list[Include]:
    found = []
    for number, text in enumerate(file.read_text(errors="replace").splitlines(), 1):
        if match := INCLUDE.match(text):
            found.append(Include(number, match[2], match[1] == '"'))
    return found


def library_breach(layer: str, included: str) -> str | None:
    if SPEECH.match(included) and layer not in SPEECH_FOLDERS:
        return "the voices and the recogniser stay in host/"
    if PLATFORM.match(included) and layer not in PLATFORM_FOLDERS:
        return "platform libraries stay in engine/ and host/"
    return None


def folder_breach(source: tuple[str, ...], target: tuple[str, ...]) -> str | None:
    """Why a file at `source` (its parts below src/) may not include ours at `target`."""
    if not target or target[0] == "..":
        return "write the path from src/"
    if target[0] not in LAYERS or len(target) < 2:
        return None
    layer = source[0]
    if LAYERS.index(target[0]) > LAYERS.index(layer):
        return f"{layer}/ must not know {target[0]}/"
    if layer == target[0] == "games" and source[1] != target[1]:
        return "one game family includes another"
    return None


class Tree:
    def __init__(self, src: Path):
        self.src = src
        self.files = sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES)
        self.includes = {file: includes_of(file) for file in self.files}
        self._platform_headers: dict[Path, str | None] = {}

    def platform_library_through(
        self, header: Path, seen: frozenset[Path] = frozenset()
    ) -> str | None:
        """The platform library that including this header of ours brings in, if any."""
        if header in self._platform_headers:
            return self._platform_headers[header]
        found = None
        for include in self.includes.get(header, []):
            if not include.is_ours and (PLATFORM.match(include.path) or SPEECH.match(include.path)):
                found = include.path
            elif include.is_ours and (target := self.src / include.path) not in seen:
                found = self.platform_library_through(target, seen | {header})
            if found:
                break
        self._platform_headers[header] = found
        return found

    def breaches(self) -> list[str]:
        found = []
        for file in self.files:
            source = file.relative_to(self.src).parts
            if source[0] not in LAYERS:
                found.append(f"{file}: lies in no layer")
                continue
            for include in self.includes[file]:
                why = self._breach(source, include)
                if why:
                    found.append(f"{file}:{include.line}: {include.path}: {why}")
        return found

    def _breach(self, source: tuple[str, ...], include: Include) -> str | None:
        if not include.is_ours:
            return library_breach(source[0], include.path)
        target = Path(include.path).parts
        if why := folder_breach(source, target):
            return why
        if source[0] not in PLATFORM_FOLDERS and target and target[0] in PLATFORM_FOLDERS:
            if library := self.platform_library_through(self.src / include.path):
                return f"brings in {library}, which stays in engine/ and host/"
        return None


def main(argv: list[str]) -> int:
    src = Path(argv[1] if len(argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    tree = Tree(src)
    found = tree.breaches()
    for line in found:
        print(line)
    if not tree.files:
        print(f"{src} holds no sources")
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
