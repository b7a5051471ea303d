"""The record, kept in a pack folder, of what was built there and by which recipe."""

import json
from dataclasses import asdict, dataclass, field
from pathlib import Path

from content.builder.cache import write_whole

MANIFEST_FILE = ".manifest.json"


@dataclass
class Record:
    """What one recipe gave: its files' keys by path, and which paths are shared or optional."""

    stamp: str = ""
    keys: dict[str, str] = field(default_factory=dict)
    shared: list[str] = field(default_factory=list)
    optional: list[str] = field(default_factory=list)


@dataclass
class Manifest:
    records: dict[str, Record] = field(default_factory=dict)
    #: The key of each file that lies in the folder.
    written: dict[str, str] = field(default_factory=dict)

    @staticmethod
    def load(out: Path) -> "Manifest":
        try:
            stored = json.loads((out / MANIFEST_FILE).read_text())
            records = {name: Record(**record) for name, record in stored["records"].items()}
            return Manifest(records, stored["written"])
        except (OSError, ValueError, KeyError, TypeError):
            return Manifest()

    def save(self, out: Path) -> None:
        write_whole(out / MANIFEST_FILE, json.dumps(asdict(self), sort_keys=True).encode())

    def clashes(self) -> list[tuple[str, str, str]]:
        """Each path that two recipes claim without sharing it, with those two."""
        owners: dict[str, tuple[str, str, bool]] = {}
        found = []
        for recipe, record in sorted(self.records.items()):
            shared = set(record.shared)
            for path, key in record.keys.items():
                owner, *terms = owners.setdefault(path, (recipe, key, path in shared))
                if owner != recipe and not (path in shared and terms == [key, True]):
                    found.append((path, owner, recipe))
        return found
