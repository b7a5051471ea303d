"""One build: run the recipes that may have changed, make what is new, remove what is stale."""

import importlib
import traceback
from collections.abc import Callable, Iterator
from concurrent.futures import Executor, ProcessPoolExecutor, as_completed
from pathlib import Path

from content.builder import cache
from content.builder.manifest import Manifest, Record
from content.builder.pack import Claim, Pack
from content.builder.progress import with_progress
from content.builder.sources import Sources

OPTIONAL_LIST = "optional.txt"
LOCK_FILE = ".lock"
SLOW_SUFFIXES = (".m4v", ".mp4", ".ttf", ".otf")


def _run_recipe(module_name: str) -> Pack:
    pack = Pack()
    importlib.import_module(module_name).recipe(pack)
    return pack


def _write_file(claim: Claim, out: Path) -> None:
    target = out / claim.path
    cache.write_whole(target, cache.fetch(claim.key, lambda: claim.asset.encode(target.suffix)))


def _attempt(work: Callable, *arguments: object) -> tuple[object, str]:
    """The result of `work` and no text, or nothing and the text of its failure."""
    try:
        return work(*arguments), ""
    except Exception:
        return None, traceback.format_exc(limit=-4)


class Build:
    """Brings the pack folder `out` up to date. A recipe that fails does not stop the others."""

    def __init__(self, sources: Sources, out: Path, jobs: int) -> None:
        self.errors: list[str] = []
        self.files_written = 0
        self._sources = sources
        self._out = out
        self._jobs = jobs
        self._stamp = sources.stamp()
        self._manifest = Manifest()
        self._claims: dict[str, tuple[str, Claim]] = {}
        self._failed: set[str] = set()

    def run(self, recipes: list[str]) -> None:
        with cache.locked(self._out / LOCK_FILE):
            self._manifest = Manifest.load(self._out)
            for gone in self._manifest.records.keys() - set(self._sources.recipes()):
                del self._manifest.records[gone]
            due = [recipe for recipe in recipes if not self._is_current(recipe)]
            if due:
                with ProcessPoolExecutor(self._jobs) as pool:
                    self._plan(pool, due)
                    self._settle_clashes(pool)
                    self._remove_stale_files()  # One may lie where a new folder is to be.
                    self._make(pool)
            for recipe in self._failed & self._manifest.records.keys():
                self._manifest.records[recipe].stamp = ""
            self._remove_stale_files()
            self._list_optional_paths()
            self._manifest.save(self._out)

    def paths_of(self, recipes: list[str]) -> list[str]:
        """The files of these recipes."""
        records = (self._manifest.records.get(recipe, Record()) for recipe in recipes)
        return [path for record in records for path in sorted(record.keys)]

    def _is_current(self, recipe: str) -> bool:
        record = self._manifest.records.get(recipe, Record())
        return record.stamp == self._stamp and all(map(self._has, record.keys.items()))

    def _has(self, file: tuple[str, str]) -> bool:
        path, key = file
        return self._manifest.written.get(path) == key and (self._out / path).exists()

    def _fail(self, recipe: str, reason: str) -> None:
        self._failed.add(recipe)
        self.errors.append(f"{recipe}: {reason}")

    def _plan(self, pool: Executor, recipes: list[str]) -> None:
        work = {recipe: (_run_recipe, self._sources.module_name(recipe)) for recipe in recipes}
        for recipe, pack, failure in _in_parallel(pool, "recipes", work):
            if failure:
                self._fail(recipe, failure)
                continue
            claims = pack.claims.values()
            self._manifest.records[recipe] = Record(
                self._stamp,
                {claim.path: claim.key for claim in claims},
                [claim.path for claim in claims if claim.shared],
                pack.optional_paths,
            )
            self._claims.update({claim.path: (recipe, claim) for claim in claims})

    def _settle_clashes(self, pool: Executor) -> None:
        # A recipe outside this build may have given up the path since it was last run.
        involved = {recipe for _, *recipes in self._manifest.clashes() for recipe in recipes}
        records = self._manifest.records
        self._plan(pool, [name for name in involved if records[name].stamp != self._stamp])
        for path, first, second in self._manifest.clashes():
            self._fail(second, f"{path} is also claimed by {first}")
            self._failed.add(first)
            self._claims.pop(path, None)

    def _make(self, pool: Executor) -> None:
        claims = [claim for _, claim in self._claims.values()]
        due = [claim for claim in claims if not self._has((claim.path, claim.key))]
        due.sort(key=lambda claim: not claim.path.endswith(SLOW_SUFFIXES))
        # Should the build be stopped, these files are on record as being of no known version.
        self._manifest.written.update({claim.path: "" for claim in due})
        self._manifest.save(self._out)
        work = {claim.path: (_write_file, claim, self._out) for claim in due}
        for path, _, failure in _in_parallel(pool, "assets", work):
            recipe, claim = self._claims[path]
            if failure:
                self._fail(recipe, f"{path}: {failure}")
            else:
                self._manifest.written[path] = claim.key
                self.files_written += 1

    def _remove_stale_files(self) -> None:
        claimed = {path for record in self._manifest.records.values() for path in record.keys}
        for path in self._manifest.written.keys() - claimed:
            del self._manifest.written[path]
            if (self._out / path).is_file():
                (self._out / path).unlink()
            for parent in Path(path).parents[:-1]:
                folder = self._out / parent
                if folder.is_dir() and not any(folder.iterdir()):
                    folder.rmdir()

    def _list_optional_paths(self) -> None:
        patterns = {path for record in self._manifest.records.values() for path in record.optional}
        lines = "".join(f"{pattern}\n" for pattern in sorted(patterns))
        cache.write_whole(self._out / OPTIONAL_LIST, lines.encode())


def _in_parallel(pool: Executor, title: str, work: dict[str, tuple]) -> Iterator[tuple]:
    """Runs each (function, arguments...) and yields its name, result and failure as it ends."""
    names = {pool.submit(_attempt, *job): name for name, job in work.items()}
    for future in with_progress(title, as_completed(names), len(names)):
        yield names[future], *future.result()
