"""Particle emitters: a system's settings as the property list that the engine reads
(docs/formats/particles.md), with the particle's picture beside it.

    add_emitter(pack, "Games/DuckPond/splash.plist", Emitter(total=30, life=0.6), circle(40, WATER))
"""

import plistlib
from dataclasses import dataclass, fields
from pathlib import PurePosixPath

from content.builder.pack import Pack
from content.kit.art import Art

FOREVER = -1.0


@dataclass(frozen=True)
class Emitter:
    """Units are the system's own; angles in degrees, counter-clockwise for `angle`, clockwise for
    `spin`. A size of None is the picture's own width; an end of None keeps the start."""

    total: int
    life: float
    life_variance: float = 0
    duration: float = FOREVER
    rate: float = 0  # particles a second; 0 lets out `total` over one life
    blend: str = "normal"  # or "additive"
    position_variance: tuple[float, float] = (0, 0)
    angle: float = 90
    angle_variance: float = 0
    speed: float = 0
    speed_variance: float = 0
    gravity: tuple[float, float] = (0, 0)
    radial_acceleration: float = 0
    radial_acceleration_variance: float = 0
    tangential_acceleration: float = 0
    tangential_acceleration_variance: float = 0
    size: float | None = None
    size_variance: float = 0
    end_size: float | None = None
    end_size_variance: float = 0
    spin: float = 0
    spin_variance: float = 0
    end_spin: float | None = None
    end_spin_variance: float = 0
    color: str = "#ffffffff"  # "#rrggbb" or "#rrggbbaa"
    color_variance: str = "#00000000"
    end_color: str | None = None
    end_color_variance: str = "#00000000"


def emitter_plist(emitter: Emitter, picture: str) -> bytes:
    """The file's bytes, for a picture named relative to the file's folder."""
    entries: dict[str, object] = {"picture": picture}
    for field in fields(emitter):
        value = getattr(emitter, field.name)
        if value is None:
            continue
        key = _camel(field.name)
        if isinstance(value, tuple):
            entries[key + "X"], entries[key + "Y"] = (float(part) for part in value)
        else:
            entries[key] = value if isinstance(value, (int, str)) else float(value)
    return plistlib.dumps(entries, sort_keys=False)


def add_emitter(pack: Pack, path: str, emitter: Emitter, picture: Art) -> None:
    """Adds the file and, beside it and named after it, its picture."""
    picture_path = PurePosixPath(path.lower()).with_suffix(".png")
    pack[str(picture_path)] = picture
    pack[path] = emitter_plist(emitter, picture_path.name)


def _camel(name: str) -> str:
    first, *rest = name.split("_")
    return first + "".join(word.capitalize() for word in rest)
