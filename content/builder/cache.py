"""A content-addressed store that all checkouts and concurrent builds of one user share."""

import fcntl
import os
from collections.abc import Callable, Iterator
from contextlib import contextmanager
from pathlib import Path


def folder() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarsaschool"


@contextmanager
def locked(lock_file: Path) -> Iterator[None]:
    """Keeps other processes out of the block."""
    lock_file.parent.mkdir(parents=True, exist_ok=True)
    with lock_file.open("w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def write_whole(target: Path, data: bytes) -> None:
    """Writes a file so that no reader ever sees a part of it."""
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f".{target.name}.{os.getpid()}")
    try:
        draft.write_bytes(data)
        draft.replace(target)
    finally:
        draft.unlink(missing_ok=True)


def fetch(key: str, make: Callable[[], bytes]) -> bytes:
    """What is stored under `key`; the first process to ask makes it while the others wait."""
    entry = folder() / "made" / key[:2] / key
    if not entry.exists():
        lock_file = entry.with_suffix(".lock")
        with locked(lock_file):
            if not entry.exists():
                write_whole(entry, make())
        lock_file.unlink(missing_ok=True)
    return entry.read_bytes()
