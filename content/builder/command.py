"""The builder's command line."""

import argparse
import os
import sys
import time
from concurrent.futures.process import BrokenProcessPool
from fnmatch import fnmatch
from pathlib import Path

from content.builder.build import Build
from content.builder.sources import Sources

CONTENT = Path(__file__).resolve().parent.parent
PICTURE_SUFFIXES = (".png", ".jpg")


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(description="Builds the starter pack.")
    add = parser.add_argument
    add("folders", nargs="*", metavar="FOLDER", help="build only the recipes in these")
    add("--out", type=Path, default=CONTENT.parent / "build/content", help="the pack's folder")
    add("--jobs", "-j", type=int, default=os.cpu_count(), help="processes to run at once")
    add("--sheet", type=Path, metavar="PNG", help="also lay the pictures out on a contact sheet")
    add("--only", default="", metavar="PATTERN", help="on the sheet, only paths that hold this")
    add("--find", nargs="+", metavar="WORD", help="list illustrations by name instead of building")
    return parser


def _write_sheets(pictures: list[Path], target: Path) -> None:
    from content.builder.contact_sheet import write_sheets  # Slow to import, seldom needed.

    print("\n".join(map(str, write_sheets(pictures, target))) or "no pictures to lay out")


def _find_illustrations(words: list[str], sheet: Path | None) -> None:
    from content.kit import emoji, illustrations

    names = [name for word in words for name in illustrations.search(word)]
    print(*names)
    if sheet:
        folder = sheet.with_suffix("")
        folder.mkdir(parents=True, exist_ok=True)
        for name in names:
            (folder / f"{name}.png").write_bytes(emoji(name, 256).asset().encode(".png"))
        _write_sheets([folder / f"{name}.png" for name in names], sheet)


def main() -> int:
    parser = _parser()
    options = parser.parse_args()
    if options.jobs < 1:
        parser.error("--jobs must be at least 1")
    if options.find:
        _find_illustrations(options.find, options.sheet)
        return 0
    # The work is spread over processes; threads inside each would only get in the way.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    started = time.monotonic()
    sources = Sources(CONTENT)
    try:
        recipes = sources.recipes_in(options.folders)
    except LookupError as error:
        parser.error(str(error))
    build = Build(sources, options.out.resolve(), options.jobs)
    try:
        build.run(recipes)
    except OSError as error:
        sys.exit(f"error: the pack cannot be written: {error}")
    except BrokenProcessPool:
        sys.exit("error: a worker process died; if memory ran out, try again with fewer --jobs")
    paths = build.paths_of(recipes)
    for error in build.errors:
        print(f"error in {error}", file=sys.stderr)
    seconds = time.monotonic() - started
    print(f"{len(set(paths))} files, {build.files_written} written, in {seconds:.1f} s")
    if options.sheet:
        wanted = (path for path in paths if fnmatch(path, f"*{options.only.lower()}*"))
        pictures = (options.out / path for path in wanted if path.endswith(PICTURE_SUFFIXES))
        _write_sheets([picture for picture in pictures if picture.exists()], options.sheet)
    return 1 if build.errors else 0
