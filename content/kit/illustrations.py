"""The Noto emoji drawings, fetched once from npm into the cache."""

import base64
import hashlib
import json
import subprocess
import tarfile
import tempfile
from functools import cache
from pathlib import Path

from content.builder import cache as store

PACKAGE = "@iconify-json/noto"
VERSION = "1.2.9"
SHA512 = "DQiuXENbun41ch+XPSV55H9FaWKpHTyz46YIKtSaKYD4fIDDzL1tR6H4np/T38jfrTAeI3rcKF0mqHYeZVAuaw=="

#: Every illustration is drawn in a square of this side.
SIDE = 128


def body(name: str) -> str:
    """An illustration as SVG, cut to its square: some have sketches lying outside it."""
    return f'<svg width="{SIDE}" height="{SIDE}">{(_folder() / name).read_text()}</svg>'


def exists(name: str) -> bool:
    return (_folder() / name).is_file()


def search(word: str) -> list[str]:
    """The names that hold `word`. Skin tones are left out unless asked for."""
    names = sorted(path.name for path in _folder().iterdir() if word in path.name)
    return [name for name in names if "skin" in word or "skin-tone" not in name]


@cache
def _folder() -> Path:
    folder = store.folder() / f"noto-{VERSION}"
    if not folder.exists():
        with store.locked(folder.with_name(f"{folder.name}.lock")):
            if not folder.exists():
                _fetch(folder)
    return folder


def _fetch(folder: Path) -> None:
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        command = ["npm", "pack", "--loglevel=error", f"{PACKAGE}@{VERSION}"]
        subprocess.run(command, cwd=scratch, check=True, stdout=subprocess.DEVNULL)
        (archive,) = Path(scratch).glob("*.tgz")
        if hashlib.sha512(archive.read_bytes()).digest() != base64.b64decode(SHA512):
            raise RuntimeError(f"{PACKAGE} {VERSION} is not the package that was pinned")
        with tarfile.open(archive) as package:
            collection = json.load(package.extractfile("package/icons.json"))
        unpacked = Path(scratch, "icons")
        unpacked.mkdir()
        for name, icon in collection["icons"].items():
            (unpacked / name).write_text(icon["body"])
        unpacked.rename(folder)
