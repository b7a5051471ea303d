"""An asset is a description of a file: plain, hashable data from which the file can be made."""

import hashlib
import sys
from dataclasses import dataclass, fields, is_dataclass
from functools import cache
from pathlib import Path
from typing import ClassVar


class Asset:
    """Base of the frozen dataclasses that a recipe can put at a path."""

    #: The file types that `encode` writes; empty for any.
    suffixes: ClassVar[tuple[str, ...]] = ()
    #: Modules, beside the class's own, whose code decides what `encode` writes.
    made_with: ClassVar[tuple[str, ...]] = ()

    def encode(self, suffix: str) -> bytes:
        raise NotImplementedError


@dataclass(frozen=True)
class Data(Asset):
    """A file whose bytes the recipe already has."""

    content: bytes

    def encode(self, suffix: str) -> bytes:
        return self.content


@cache
def _code_digest(kind: type) -> bytes:
    modules = (kind.__module__, *getattr(kind, "made_with", ()))
    code = b"".join(Path(sys.modules[name].__file__).read_bytes() for name in modules)
    return kind.__name__.encode() + hashlib.sha256(code).digest()


def _digest(value: object) -> bytes:
    if is_dataclass(value):
        parts = tuple(getattr(value, field.name) for field in fields(value))
        data = _code_digest(type(value)) + _digest(parts)
    elif isinstance(value, (tuple, list)):
        data = b"(" + b"".join(map(_digest, value))
    elif isinstance(value, str):
        data = b"s" + value.encode()
    elif isinstance(value, bytes):
        data = b"b" + value
    else:
        data = b"r" + repr(value).encode()
    return hashlib.sha256(data).digest()


def fingerprint(*values: object) -> str:
    """A key that changes with the values and with the code of their classes, and only then."""
    return _digest(values).hex()
