"""What a recipe is handed: the pack, or a folder of it, to put assets in."""

from collections.abc import Iterable
from dataclasses import dataclass, field
from pathlib import Path, PurePosixPath
from typing import Protocol, runtime_checkable

from content.builder.asset import Asset, Data, fingerprint


@runtime_checkable
class Work(Protocol):
    """Something that an author composes, such as a drawing or a film, and that gives an asset."""

    def asset(self) -> Asset:
        ...


Content = Asset | Work | str | bytes | Path


@dataclass(frozen=True)
class Claim:
    """One file of the pack, as a recipe asks for it."""

    path: str
    asset: Asset
    key: str
    shared: bool


@dataclass
class Pack:
    """Collects one recipe's files. Paths are written in lower case, as look-up is case-blind."""

    prefix: str = ""
    claims: dict[str, Claim] = field(default_factory=dict)
    optional_paths: list[str] = field(default_factory=list)

    def folder(self, path: str) -> "Pack":
        """The same pack, with paths taken from that folder."""
        return Pack(self._resolve(path), self.claims, self.optional_paths)

    def add(self, path: str, content: Content) -> None:
        """Puts a drawing, sound, video, text, bytes or a copy of a source file at `path`."""
        self._claim(path, content, shared=False)

    def __setitem__(self, path: str, content: Content) -> None:
        self.add(path, content)

    def add_frames(self, pattern: str, frames: Iterable[Content], first: int = 1) -> None:
        """Adds numbered files; `pattern` is like "walk_{:04}.png"."""
        for number, frame in enumerate(frames, first):
            self.add(pattern.format(number), frame)

    def share(self, path: str, content: Content) -> None:
        """Like `add`, for a file that other recipes may share too, if they give the same."""
        self._claim(path, content, shared=True)

    def optional(self, *patterns: str) -> None:
        """Lists paths or fnmatch patterns, as the app asks for them, that may be missing."""
        self.optional_paths.extend(self._resolve(pattern) for pattern in patterns)

    def _resolve(self, path: str) -> str:
        whole = PurePosixPath(self.prefix, path.lower())
        if whole.is_absolute() or ".." in whole.parts:
            raise ValueError(f"{path} lies outside the pack")
        return str(whole)

    def _claim(self, path: str, content: Content, shared: bool) -> None:
        path, asset = self._resolve(path), _as_asset(content)
        suffix = PurePosixPath(path).suffix
        if asset.suffixes and suffix not in asset.suffixes:
            raise ValueError(f"{path}: a {type(asset).__name__} is one of {asset.suffixes}")
        claim = Claim(path, asset, fingerprint(asset, suffix), shared)
        earlier = self.claims.setdefault(path, claim)
        if earlier is not claim and not (shared and earlier.shared and earlier.key == claim.key):
            raise ValueError(f"{path} is added twice")


def _as_asset(content: Content) -> Asset:
    if isinstance(content, Path):
        return Data(content.read_bytes())
    if isinstance(content, str):
        return Data(content.encode())
    if isinstance(content, bytes):
        return Data(content)
    if isinstance(content, Work):
        return content.asset()
    if not isinstance(content, Asset):
        raise TypeError(f"a {type(content).__name__} cannot be written to a file")
    return content
