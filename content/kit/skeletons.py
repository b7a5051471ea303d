"""Skeletons: a figure of jointed parts, each a picture, and the movements that it makes.

The whole figure is drawn once, on one sheet, as the kit draws (y down). Each part is what lies on
the sheet where its layers are; it turns about its pivot and hangs from its parent's:

    parts = [
        Part("body", [body], pivot=(400, 600)),
        Part("jaw", [jaw], pivot=(400, 420), parent="body", z=-1),
    ]
    moves = {"idle": Movement({"jaw": {"rotation": [key(0, 0), key(30, 8), key(60, 0)]}}, loop=True)}
    add_skeleton(pack, "Pond/Frog/Frog.skeleton", (800, 800), origin=(400, 700), parts, moves)

The armature is named after the file's stem ("Frog"). Its parts' pictures lie beside the file.
Movements' values are in the app's space (y up, degrees clockwise), as offsets from the rest pose
for "position" and as they are for the rest. docs/formats/skeletons.md describes the file.
"""

import math
from collections.abc import Mapping, Sequence
from dataclasses import dataclass, field
from pathlib import PurePosixPath

from content.builder.pack import Pack
from content.kit.art import Layers, Point, canvas
from content.kit.keyframes import Key, Tracks, last_frame, tracks_json
from content.kit.tables import json_text

#: Room around what is drawn, so that a part's edge is never cut.
MARGIN = 4


@dataclass(frozen=True)
class Part:
    name: str
    layers: Layers  #: drawn where they lie on the sheet; none for a joint that only holds others
    pivot: Point  #: on the sheet
    parent: str = ""
    z: int = 0  #: among the parts that hang from the same parent, whose own picture is at 0
    visible: bool = True


@dataclass(frozen=True)
class Movement:
    tracks: Mapping[str, Tracks]  #: by part
    loop: bool = False
    blend: int = 0  #: frames over which it takes over from the pose it finds
    length: int | None = None  #: frames; the last key by default


@dataclass
class _Placed:
    part: Part
    at: tuple[float, float]
    picture: str | None = None
    anchor: tuple[float, float] = field(default=(0.5, 0.5))


def add_skeleton(
    pack: Pack,
    path: str,
    sheet: tuple[float, float],
    origin: Point,
    parts: Sequence[Part],
    movements: Mapping[str, Movement],
) -> None:
    """Writes the file and a picture for each part that has layers."""
    folder, stem = PurePosixPath(path).parent, PurePosixPath(path).stem
    placed: dict[str, _Placed] = {}
    for part in parts:
        if part.parent and part.parent not in placed:
            raise ValueError(f"{path}: {part.name} comes before its parent {part.parent}")
        hanger = placed[part.parent].part.pivot if part.parent else origin
        entry = _Placed(part, (part.pivot[0] - hanger[0], hanger[1] - part.pivot[1]))
        if part.layers:
            entry.picture = str(folder / f"{stem}_{part.name}.png").lower()
            entry.anchor = _cut(pack, entry.picture, canvas(*sheet, part.layers), part.pivot)
        placed[part.name] = entry
    pack[path] = json_text(
        {
            "parts": [_part_json(entry) for entry in placed.values()],
            "movements": {
                name: _movement_json(name, movement, placed) for name, movement in movements.items()
            },
        }
    )


def _cut(pack: Pack, picture: str, drawn, pivot: Point) -> tuple[float, float]:
    """Writes what is drawn, cut to its ink, and answers where the pivot lies in it."""
    left, top, width, height = drawn.trimmed().box
    left, top = math.floor(left) - MARGIN, math.floor(top) - MARGIN
    width, height = math.ceil(width) + 2 * MARGIN + 1, math.ceil(height) + 2 * MARGIN + 1
    pack[picture] = drawn.cropped(left, top, width, height)
    return round((pivot[0] - left) / width, 4), round(1 - (pivot[1] - top) / height, 4)


def _part_json(entry: _Placed) -> dict[str, object]:
    part = entry.part
    written: dict[str, object] = {"name": part.name}
    if part.parent:
        written["parent"] = part.parent
    if entry.picture:
        written["picture"] = entry.picture
        written["anchor"] = list(entry.anchor)
    written["at"] = [round(entry.at[0], 2), round(entry.at[1], 2)]
    if part.z:
        written["z"] = part.z
    if not part.visible:
        written["visible"] = False
    return written


def _movement_json(
    name: str, movement: Movement, placed: Mapping[str, _Placed]
) -> dict[str, object]:
    tracks: dict[str, object] = {}
    for part, keys in movement.tracks.items():
        if part not in placed:
            raise ValueError(f"the movement {name} moves {part}, which the figure lacks")
        rest = placed[part].at
        keys = {**keys, "position": [_offset(key, rest) for key in keys.get("position", [])]}
        tracks[part] = tracks_json(
            {track: k for track, k in keys.items() if k}, f"{name} of {part}"
        )
    length = movement.length if movement.length is not None else round(last_frame(movement.tracks))
    return {"length": length, "loop": movement.loop, "blend": movement.blend, "tracks": tracks}


def _offset(key: Key, rest: tuple[float, float]) -> Key:
    frame, (x, y), *easing = key  # type: ignore[misc]
    return (frame, (round(rest[0] + x, 2), round(rest[1] + y, 2)), *easing)  # type: ignore[return-value]
