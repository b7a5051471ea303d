"""The source tree: where its recipes are, and whether anything in it has changed."""

import hashlib
import re
from dataclasses import dataclass
from pathlib import Path

RECIPE_FUNCTION = re.compile(r"^def recipe\(", re.MULTILINE)


@dataclass(frozen=True)
class Sources:
    """A folder of recipes. A recipe is named by its path below that folder."""

    root: Path

    def files(self) -> list[Path]:
        found = (path for path in self.root.rglob("*") if "__pycache__" not in path.parts)
        return sorted(path for path in found if path.is_file())

    def recipes(self) -> list[str]:
        """Every module that defines `recipe(pack)`."""
        modules = (path for path in self.files() if path.suffix == ".py")
        return [
            path.relative_to(self.root).as_posix()
            for path in modules
            if RECIPE_FUNCTION.search(path.read_text(encoding="utf-8"))
        ]

    def module_name(self, recipe: str) -> str:
        return ".".join((self.root.name, *Path(recipe).with_suffix("").parts))

    def recipes_in(self, folders: list[str]) -> list[str]:
        """The recipes in these folders or files, given from here or from the source root."""
        recipes = self.recipes()
        if not folders:
            return recipes
        chosen: set[str] = set()
        for folder in folders:
            places = (Path(folder).resolve(), self.root / folder, self.root / f"{folder}.py")
            inside = {
                recipe
                for recipe in recipes
                if any((self.root / recipe).is_relative_to(place) for place in places)
            }
            if not inside:
                raise LookupError(f"no recipe in {folder}")
            chosen |= inside
        return sorted(chosen)

    def stamp(self) -> str:
        """Changes whenever a source file is added, removed or written."""
        states = [(str(path), path.stat().st_mtime_ns) for path in self.files()]
        return hashlib.sha256(repr(states).encode()).hexdigest()
